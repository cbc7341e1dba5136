#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "localisation/locale_manager.h"

namespace tovin {
namespace {

// An onboarding label was laid out for English: other languages shrink to fit, and go without its icon.
class FitOnboardingLabel : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("isBestFitChange", &FitOnboardingLabel::isBestFitChange);
  }

 private:
  void OnActivate() override {
    LocaleManager::OnLocaleChangedEvent.Add(this, &FitOnboardingLabel::UpdateText);
    UpdateText();
  }
  void OnDeactivate() override { LocaleManager::OnLocaleChangedEvent.Remove(this); }
  void UpdateText() {
    const bool english = uiLanguage == "EN";
    if (isBestFitChange) Self().Get<Text>()->bestFit = !english;
    if (Self().ChildCount() > 0 && Self().Child(0).name == "Icon") Self().Child(0).SetActive(english);
  }

  bool isBestFitChange = false;
};
TOVIN_COMPONENT(FitOnboardingLabel);

}  // namespace
}  // namespace tovin
