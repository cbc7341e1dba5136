/*
 * Runs scripted flows, lists of steps that work the app by calling component handlers by name.
 * RunFlowAndChained finds a flow, runs its steps in order and then the flows named to follow it,
 * each to its end before the next. RunStep carries out one step with its waiting, and
 * InvokeScriptMethod looks up the component and the handler. A call whose type, instance or
 * handler is not found is logged, and the flow goes on.
 */
#include "home/links/auto_open_flow.h"

#include <algorithm>

#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "engine/assets/library.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

using Step = AutoFlowDefinition::FlowStep;

// Gives the first active component in the order of the scene's list. Two types count as the same
// if they share a create function, and components with no type entry are passed over.
Component* LiveComponentOf(const ComponentType& type) {
  for (Component* component : Scene::World().ComponentsInSubtree()) {
    const ComponentType* own = ComponentType::Of(*component);
    if (component->IsActive() && own && own->create == type.create) return component;
  }
  return nullptr;
}

}  // namespace

TOVIN_COMPONENT(AutoOpenFlow);

void Step::Describe(Schema& schema) {
  schema
      .Choice("actionType", &Step::actionType,
              {"CallPublicMethod", "CallPrivateMethod", "DelayOnly", "GoBack"})
      .Field("scriptTypeName", &Step::scriptTypeName)
      .Field("methodName", &Step::methodName)
      .Field("pObjectName", &Step::pObjectName)
      .Field("pObjectString", &Step::pObjectString)
      .Field("delayDuration", &Step::delayDuration);
}

void AutoFlowDefinition::Describe(Schema& schema) {
  schema.Field("flowName", &AutoFlowDefinition::flowName)
      .Field("nextFlowNames", &AutoFlowDefinition::nextFlowNames)
      .List("step", &AutoFlowDefinition::steps);
}

void AutoOpenFlow::Describe(Schema& schema) {
  schema.List("flow", &AutoOpenFlow::flows).Handler("RunFlowAndChained", &AutoOpenFlow::RunFlowAndChained);
}

Routine AutoOpenFlow::RunFlowAndChained(std::string flowName) {
  if (flowName.empty()) co_return;
  // The name is remembered before the search and not forgotten here, so a chain that leads back to
  // it stops, and a later request by the same name is skipped as well.
  if (!visitedFlows.insert(flowName).second) {
    LogWarning("[AutoOpenFlow] Flow '{}' already executed. Skipping to avoid loop.", flowName);
    co_return;
  }
  const auto flow = std::ranges::find_if(flows, [&](const AutoFlowDefinition& each) {
    // Part of a name is enough and case does not count: "room" finds "OpenRoom". The first match
    // in the list wins.
    return Contains(ToLower(each.flowName), ToLower(flowName));
  });
  if (flow == flows.end()) {
    LogWarning("[AutoOpenFlow] Flow not found: {}", flowName);
    co_return;
  }
  // The iterator is held across the waits, so the list of flows must not change while one runs.
  for (const Step& step : flow->steps) co_await RunStep(step);
  for (const std::string& next : SplitList(flow->nextFlowNames)) co_await RunFlowAndChained(next);
  Log("[AutoOpenFlow] Finished flow: {}", flow->flowName);
}

Routine AutoOpenFlow::RunStep(Step step) {
  // A lock left by the step before would make LaunchRoad, for one, ignore the press.
  InputLock::EnableInput();
  switch (step.actionType) {
    case AutoOpenActionType::CallPublicMethod: InvokeScriptMethod(step, false); break;
    case AutoOpenActionType::CallPrivateMethod: InvokeScriptMethod(step, true); break;
    case AutoOpenActionType::DelayOnly: co_await Seconds(step.delayDuration); break;
    case AutoOpenActionType::GoBack: StackManager::back(); break;
  }
  co_await Seconds(step.delayDuration);
}

void AutoOpenFlow::InvokeScriptMethod(const Step& step, bool usePrivate) {
  const std::string& typeName = step.scriptTypeName;
  if (typeName.empty() || step.methodName.empty()) return;
  const ComponentType* type = ComponentType::Named(typeName);
  if (!type) return LogWarning("[AutoOpenFlow] Could not resolve type: {}", typeName);
  Component* target = LiveComponentOf(*type);
  if (!target) return LogWarning("[AutoOpenFlow] No instance of type {} found.", typeName);
  // Private handlers are looked up under a prefixed name: OpenRoom becomes "private OpenRoom".
  const HandlerInfo* method = type->GetSchema().FindHandler((usePrivate ? "private " : "") + step.methodName);
  if (!method)
    return LogWarning("[AutoOpenFlow] Method '{}' not found on type {}", step.methodName, typeName);

  try {
    // An empty object name means this component's own object, and an empty text is passed as "0".
    const Ref<Object> object = step.pObjectName.empty() ? Ref<Object>(Self()) : Scene::Find(step.pObjectName);
    const std::string text = step.pObjectString.empty() ? "0" : step.pObjectString;
    const std::optional<std::string> noArgument;
    method->call(*target, method->method,
                 {{*object, Scene::World(), Resources()}, noArgument, &text, typeid(text)});
  } catch (const std::exception& error) {
    LogError("[AutoOpenFlow] Error invoking method: {}", error.what());
  }
}

}  // namespace tovin
