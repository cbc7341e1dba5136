/*
 * Shows the choice between English and other letters in one of two containers. On a refresh,
 * setProperVisibility picks the container by script, then either captions the Latin one or
 * switches on the toggle that matches the gameplay language. The toggle handlers lead to
 * ShowChoice, which swaps the selected and deselected objects.
 */
#include "localisation/widgets/script_button.h"

#include "app/display/resolution_detector.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "engine/scene/schema.h"
#include "engine/ui/toggle.h"
#include "localisation/text/texts.h"

namespace tovin {
namespace {

constexpr float kSquarishAspect = 1.6f;
constexpr Vec2 kPlaceOnSquarishScreens{120, -10};

}  // namespace

TOVIN_COMPONENT(ScriptButton);

void ScriptButton::Describe(Schema& schema) {
  schema.Field("EngNLBBtn", &ScriptButton::EngNLBBtn)
      .Field("OtherNLBbtn", &ScriptButton::OtherNLBbtn)
      .Field("selectedEN", &ScriptButton::selectedEN)
      .Field("deselectedEN", &ScriptButton::deselectedEN)
      .Field("selectedOther", &ScriptButton::selectedOther)
      .Field("deselectedOther", &ScriptButton::deselectedOther)
      .Field("latinContainer", &ScriptButton::latinContainer)
      .Field("nonLatinContainer", &ScriptButton::nonLatinContainer)
      .Field("LatinText", &ScriptButton::LatinText)
      .Handler("ToggleEn", &ScriptButton::ToggleEn)
      .Handler("ToggleOther", &ScriptButton::ToggleOther);
}

void ScriptButton::OnCreate() {
  if (!instance) instance = this;
}

void ScriptButton::OnActivate() {
  // An aspect of 4:3, about 1.33, is moved; 16:9, about 1.78, keeps its place.
  if (ResolutionDetector::Aspect() < kSquarishAspect) Self().anchoredPosition = kPlaceOnSquarishScreens;
  LanguageFollower::OnActivate();
}

void ScriptButton::setProperVisibility() {
  const bool isLatin = LanguageTraits::IsLatin();
  const bool playsEnglish = Session::gameplayLocale == "EN";
  latinContainer->SetActive(isLatin);
  nonLatinContainer->SetActive(!isLatin);
  // The caption names the alternative: "learn_Latin" while English is played, "learn_English"
  // otherwise. The toggles belong to the other container, hence the return.
  if (isLatin) return ShowText(*LatinText, playsEnglish ? "learn_Latin" : "learn_English");
  (playsEnglish ? EngNLBBtn : OtherNLBbtn)->SetOn(true);
}

void ScriptButton::ToggleEn(bool isOn) {
  // A toggle going off is ignored; the one going on sets all four objects.
  if (isOn) ShowChoice(true);
}

void ScriptButton::ToggleOther(bool isOn) {
  if (isOn) ShowChoice(false);
}

void ScriptButton::ShowChoice(bool isEnglish) {
  selectedEN->SetActive(isEnglish);
  deselectedOther->SetActive(isEnglish);
  selectedOther->SetActive(!isEnglish);
  deselectedEN->SetActive(!isEnglish);
}

}  // namespace tovin
