#include "localisation/widgets/script_button.h"

#include "app/display/resolution_detector.h"
#include "app/settings/constants.h"
#include "engine/scene/schema.h"
#include "engine/ui/toggle.h"
#include "localisation/text/texts.h"

namespace tovin {
namespace {

constexpr float kSquarishAspect = 1.6f;
constexpr Vec2 kPlaceOnSquarishScreens{120, -10};

}  // namespace

TOVIN_COMPONENT(NLBButton);

void NLBButton::Describe(Schema& schema) {
  schema.Field("EngNLBBtn", &NLBButton::EngNLBBtn)
      .Field("OtherNLBbtn", &NLBButton::OtherNLBbtn)
      .Field("selectedEN", &NLBButton::selectedEN)
      .Field("deselectedEN", &NLBButton::deselectedEN)
      .Field("selectedOther", &NLBButton::selectedOther)
      .Field("deselectedOther", &NLBButton::deselectedOther)
      .Field("latinContainer", &NLBButton::latinContainer)
      .Field("nonLatinContainer", &NLBButton::nonLatinContainer)
      .Field("LatinText", &NLBButton::LatinText)
      .Handler("ToggleEn", &NLBButton::ToggleEn)
      .Handler("ToggleOther", &NLBButton::ToggleOther);
}

void NLBButton::OnCreate() {
  if (!instance) instance = this;
}

void NLBButton::OnActivate() {
  if (ResolutionDetector::AspectRatio < kSquarishAspect) Self().anchoredPosition = kPlaceOnSquarishScreens;
  LanguageFollower::OnActivate();
}

void NLBButton::setProperVisibility() {
  const bool isLatin = Constants::IsLatinLanguage();
  const bool playsEnglish = Constants::gameplayLocale == "EN";
  latinContainer->SetActive(isLatin);
  nonLatinContainer->SetActive(!isLatin);
  if (isLatin) return ShowText(*LatinText, playsEnglish ? "learn_Latin" : "learn_English");
  (playsEnglish ? EngNLBBtn : OtherNLBbtn)->SetOn(true);
}

void NLBButton::ToggleEn(bool isOn) {
  if (isOn) ShowChoice(true);
}

void NLBButton::ToggleOther(bool isOn) {
  if (isOn) ShowChoice(false);
}

void NLBButton::ShowChoice(bool isEnglish) {
  selectedEN->SetActive(isEnglish);
  deselectedOther->SetActive(isEnglish);
  selectedOther->SetActive(!isEnglish);
  deselectedEN->SetActive(!isEnglish);
}

}  // namespace tovin
