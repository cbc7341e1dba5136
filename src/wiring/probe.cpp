/*
 * Builds the set of functions through which a tool reads the screen stack, the input lock and the
 * gate watch, and opens screens itself.
 */
#include "wiring/probe.h"

#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "wiring/gate_watch.h"

namespace tovin {
namespace {

std::vector<std::string> ScreenNames() {
  std::vector<std::string> names;
  for (const Ref<Object>& screen : StackManager::popupStack) {
    if (screen) names.push_back(screen->name);
  }
  return names;
}

bool OpenScreen(const std::string& folder, const std::string& name) {
  if (!StackManager::Instance()) return false;
  InputLock::EnableInput();
  return static_cast<bool>(StackManager::SpawnObjectFromResource(folder, name));
}

}  // namespace

GameProbe MakeProbe() {
  GameProbe probe;
  probe.stack = ScreenNames;
  probe.inputAllowed = [] { return InputLock::canInput() && !StackManager::IsLeafAnimation(); };
  // Shared by the two functions below, so that both work on one admission and the watch lives as
  // long as they do.
  const auto watch = std::make_shared<GateWatch>();
  probe.gateBreach = [watch] { return watch->Breach(); };
  probe.open = [watch](const std::string& folder, const std::string& name) {
    // Admitted before opening, so that a grown-up screen the tool asked for is not reported as a
    // breach.
    watch->Admit();
    return OpenScreen(folder, name);
  };
  probe.neverTap = {"QuitConformPopup/Panel/btnYes"};
  return probe;
}

}  // namespace tovin
