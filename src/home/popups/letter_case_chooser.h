#pragma once

#include "engine/scene/component.h"

namespace tovin {

class Text;

// Asks whether find-the-letter is to be played with capitals or small letters. It takes the home screen's
// place.
class LetterCaseChooser : public Component {
 public:
  static void Describe(Schema& schema);

  void OnUpper_Lower_CaseBtnPressed(bool IsUpperLettercase);
  void OnNotShowAgainButtonPressed(bool isOn);
  void OnCloseButtonPressed();
  Routine CloseScreen();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  Routine ChangeScreen();

  Ref<Text> firstbox, secondbox;
  Ref<Object> capitalsButton, smallButton;
};

}  // namespace tovin
