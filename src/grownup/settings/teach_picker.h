#pragma once

#include "app/popups/small_popup.h"
#include "app/settings/session.h"
#include "grownup/settings/taught_letters.h"

namespace tovin {

class Button;
class ScrollView;
class Text;
class Toggle;

// Lets a grown-up choose the letters that the child is taught, one set at a time, and start on them.
class TeachPicker : public SmallPopup {
 public:
  static void Describe(Schema& schema);

 private:
  // A set's toggle, and the Session::tracingType that it stands for.
  struct SetToggle {
    Ref<Toggle> toggle;
    int set;
  };

  void OnFirstFrame() override;
  void OfferOwnLetters();
  void SetLetters(int set);
  void setTracingLocale(bool isEnglishSet);
  void GenerateAlphabetBlock();
  void LetterNavigation();
  void OnLetterButtonPressed(Object& cell);
  void ShowChoice(Object& cell);
  void OnStartPressed();
  Routine OpenLetterSelectionScreen();
  void OnCloseButtonPressed();

  Ref<Toggle> toggleEnCapital, toggleEnSmall, toggleOtherLeft, toggleOtherRight;
  Ref<Object> latinContainer, OtherHeader, EnglishHeader, LetterContainer;
  Ref<ScrollView> scrollRect;
  Ref<Button> StartBtn, btnClose;
  std::vector<SetToggle> sets_;  // From left to right.
  TaughtLetters taught_;
};

}  // namespace tovin
