#pragma once

#include <string>
#include <vector>

#include "app/settings/session.h"
#include "engine/core/colour.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "localisation/letters/letter.h"

namespace tovin {

class Button;
class ScrollView;
class Toggle;

// The grid from which the child picks a letter, for whichever tracing design the home screen has chosen.
class LetterSelect : public Component {
 public:
  static void Describe(Schema& schema);
  // The languages whose letters are written from pictures, and so in either case.
  static bool NonSVGLatinLanguage();

  Routine CloseScreen();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;

  // The toggle that stands for a Session::tracingType.
  Ref<Toggle> ToggleFor(int selection) const;
  void LabelOwnToggles();
  void LayOutForWriting();
  void OnToggle(Ref<Toggle> toggle);
  void setTracingLocale();
  void GenerateAlphabetBlock(const std::vector<Letter>& letters);
  void LetterNavigation();

  void OnLetterPressed(Ref<Object> button);
  void OnLetterPointerEntered(Ref<Object> button);
  void OnLetterPointerExited(Ref<Object> button);
  void OnCloseButtonPressed();
  Routine ChangeScreen(Ref<Object> button);
  void ShowBadge(Object& button);
  void AllowToggles(bool allow);

  Ref<Object> LetterContainer, modesContainer, latinContainer, EngContainer, OtherHeader, EnglishHeader;
  std::vector<Ref<Object>> DisableObject;  // Where only the English letters are offered.
  Ref<Toggle> toggleEnCapital, toggleEnSmall, toggleOtherLeft, toggleOtherRight;
  Ref<ScrollView> scrollRect;
  Ref<Button> btnClose;
  Template letterButton;
  std::vector<Colour> tileColours;
  bool isEnglishLang = false;     // Only the English letters are offered.
  bool playaudio = false;         // The toggles click once the grid has been filled.
  bool isOpeningLetter_ = false;  // A letter has been picked and its game is on the way.
};

}  // namespace tovin
