#pragma once

#include "engine/core/colour.h"
#include "engine/scene/component.h"
#include "grownup/gate/question.h"

namespace tovin {

class QuestionCard;
class Text;

// What both gates share: a question that a small child cannot answer, a number pad and the keyboard.
class GateScreen : public Component {
 public:
  static void Describe(Schema& schema);

  void OnNumberClick(std::string digit);
  void OnInputBack();
  virtual void OnCloseButtonPressed() = 0;

 protected:
  virtual QuestionType Type() const { return ChosenQuestionType(); }
  virtual Routine OnRightAnswer() = 0;
  // An answer of full length that is not the right one.
  virtual void OnWrongAnswer() {}
  Routine WrongPassword();

  void OnActivate() override;
  void OnFirstFrame() override;

 private:
  void OnFrame() override;
  void AskForAnAdult();
  void SetNumber();
  void ShowTyped();
  void TintTyped(Colour colour);
  Routine OnStringMatch();

  Ref<QuestionCard> card_;
  Ref<Object> inputArea, backBtn, NumberPad_Panel;
  std::vector<Ref<Text>> passwordText;
  std::vector<Ref<Object>> underlines_;
  std::string cmprDigit;         // The right answer.
  std::string combinedpassword;  // What has been typed, in ASCII whatever is shown.
};

// The gate before all that is meant for grown-ups. A right answer performs the request: see Gate.
class GrownupGate : public GateScreen {
 public:
  // Takes the gate off the stack and brings back the home screen that hid for it.
  static void Leave(Object& gate);
  void OnCloseButtonPressed() override;

 private:
  QuestionType Type() const override;
  Routine OnRightAnswer() override;
  void OnWrongAnswer() override;
  void Dismiss();
};

// The gate before another child's profile. It takes the home screen's place, and makes a new one as it goes.
class ChildSwitchGate : public GateScreen {
 public:
  static constexpr const char* kName = "GrownUPScreenForUserSelect";

  void OnCloseButtonPressed() override;

 private:
  void OnCreate() override;
  void OnDeactivate() override;
  Routine OnRightAnswer() override;

  bool DoesCodeMatch = false;
};

}  // namespace tovin
