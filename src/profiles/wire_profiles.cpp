/*
 * Registers the close and back rules of the add-user popup and the open profile list. The popup
 * shares one rule for both; the list pops the stack and closes its dropdown either way, but with a
 * different lock first.
 */
#include "profiles/wire_profiles.h"

#include "app/navigation/input_lock.h"
#include "app/navigation/screen_rules.h"
#include "app/navigation/stack_manager.h"
#include "engine/ui/dropdown.h"
#include "profiles/screens/profile_switcher.h"

namespace tovin {
namespace {

constexpr float kListCloseLockSeconds = 1.2f;
constexpr float kListBackLockSeconds = 0.5f;

void OnEscapedPressed(Object& list) {
  StackManager::Pop();
  list.GetInParents<Dropdown>()->Close();
}

}  // namespace

void WireProfiles() {
  ScreenRules& addPopup = ScreenRules::For("AddUser");
  addPopup.close = addPopup.back = ScreenRules::PopAndHide;

  ScreenRules& openList = ScreenRules::For(ProfileSwitcher::kListName);
  // Closing locks input for 1.2 s, whereas going back holds only the back button, for 0.5 s.
  openList.close = [](Object& list) {
    InputLock::DisableInputForDelay(kListCloseLockSeconds);
    OnEscapedPressed(list);
  };
  openList.back = [](Object& list) {
    StackManager::DisableBackButtonDelay(kListBackLockSeconds);
    OnEscapedPressed(list);
  };
}

}  // namespace tovin
