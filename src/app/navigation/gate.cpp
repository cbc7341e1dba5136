#include "app/navigation/gate.h"

#include <map>

#include "app/navigation/stack_manager.h"

namespace tovin {
namespace {

auto& actions = PerRun<std::map<Gate::Request, Gate::Action>>();

}  // namespace

void Gate::Ask(Request request) {
  Constants::_ScreenToOpen = request;
  StackManager::SpawnUIObjectFromResource(kFolder, kName);
}

Gate::Action& Gate::ActionFor(Request request) { return actions[request]; }

}  // namespace tovin
