#pragma once

#include "engine/scene/component.h"

namespace tovin {

struct GateQuestion;

// Shows a question in the interface language, and under it in the device's where that helps.
class QuestionCard : public Component {
 public:
  // An equation is otherwise repeated only when the two languages differ.
  bool alwaysRepeatNumerals = false;

  static void Describe(Schema& schema);
  void Show(const GateQuestion& question);

 private:
  void ShowLines(Object& area, const std::string& words, const std::string& hint);

  Ref<Object> DefaultInput, NewInput;  // Each holds a line and its hint.
};

}  // namespace tovin
