#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tovin {

enum class AutoOpenActionType { CallPublicMethod, CallPrivateMethod, DelayOnly, GoBack };

// A named series of steps, and the flows to run after it.
struct AutoFlowDefinition {
  struct FlowStep {
    AutoOpenActionType actionType = AutoOpenActionType::CallPublicMethod;
    std::string scriptTypeName;
    std::string methodName;
    std::string pObjectName;    // For a method that takes an object; by default the flow's own.
    std::string pObjectString;  // For one that takes a text; by default "0".
    float delayDuration = 1;

    static void Describe(Schema& schema);
  };

  std::string flowName;
  std::string nextFlowNames;  // Separated by commas.
  std::vector<FlowStep> steps;

  static void Describe(Schema& schema);
};

// A developer's aid that walks through screens by itself. The game never starts it.
//   <AutoOpenFlow><flow flowName="Album"><step scriptTypeName="HomeScreen"
//   methodName="OnStickersButtonPressed"/>
// A component's public methods are its described handlers. It lists a private one as a handler whose name
// begins with "private ", which no template can bind.
class AutoOpenFlow : public Component {
 public:
  std::vector<AutoFlowDefinition> flows;

  static void Describe(Schema& schema);
  // Any part of a flow's name finds it, in any case. Each name runs only once.
  Routine RunFlowAndChained(std::string flowName);
  void InvokeScriptMethod(const AutoFlowDefinition::FlowStep& step, bool usePrivate);

 private:
  Routine RunStep(AutoFlowDefinition::FlowStep step);

  std::set<std::string> visitedFlows;
};

}  // namespace tovin
