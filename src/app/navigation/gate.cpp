/*
 * Records the request in Session before spawning the gate, so the new screen can read it.
 */
#include "app/navigation/gate.h"

#include <map>

#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"

namespace tovin {
namespace {

auto& actions = PerRun<std::map<Gate::Request, Gate::Action>>();

}  // namespace

void Gate::Ask(Request request) {
  Session::_ScreenToOpen = request;
  StackManager::SpawnUIObjectFromResource(kFolder, kName);
}

// A first lookup adds an Action with the default values.
Gate::Action& Gate::ActionFor(Request request) { return actions[request]; }

}  // namespace tovin
