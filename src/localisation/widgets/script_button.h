#pragma once

#include "localisation/language_follower.h"

namespace tovin {

class Text;
class Toggle;

// Shows whether the games use English letters or the interface language's own: as a pair of toggles for the
// Indic scripts, in words for the rest. It never changes the gameplay language itself.
class ScriptButton : public LanguageFollower {
 public:
  static inline Ref<ScriptButton> instance;

  Ref<Toggle> EngNLBBtn, OtherNLBbtn;
  Ref<Object> selectedEN, deselectedEN, selectedOther, deselectedOther;
  Ref<Object> latinContainer, nonLatinContainer;
  Ref<Text> LatinText;

  static void Describe(Schema& schema);
  void setProperVisibility();
  void ToggleEn(bool isOn);
  void ToggleOther(bool isOn);

 private:
  void OnCreate() override;
  void OnActivate() override;
  void Refresh() override { setProperVisibility(); }
  void ShowChoice(bool isEnglish);
};

}  // namespace tovin
