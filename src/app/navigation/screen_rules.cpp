/*
 * Keeps one set of rules per screen name. Looking up a new name adds an empty set, and references
 * stay valid as the map grows.
 */
#include "app/navigation/screen_rules.h"

#include <map>
#include <string>

#include "app/navigation/stack_manager.h"
#include "engine/core/run.h"

namespace tovin {

ScreenRules& ScreenRules::For(std::string_view screenName) {
  static auto& rules = PerRun<std::map<std::string, ScreenRules>>();
  return rules[std::string(screenName)];
}

void ScreenRules::PopAndHide(Object& popup) {
  StackManager::Pop();
  popup.SetActive(false);
}

}  // namespace tovin
