// Number labels that switch, all at once, between English digits and the language's own.
#include "engine/scene/schema.h"
#include "engine/text/text.h"

namespace tovin {
namespace {

Event<bool>& OnDigitLangChange = PerRun<Event<bool>>();

// Switches every number label between English digits and the language's own.
class DigitSwitchButton : public Component {
 public:
  static void Describe(Schema& schema) { schema.Handler("OnButtonClick", &DigitSwitchButton::OnButtonClick); }

 private:
  void OnButtonClick() { OnDigitLangChange(std::exchange(isClickOnButton, !isClickOnButton)); }

  bool isClickOnButton = true;
};
// The button and the labels it switches are two ends of one event, which stays private to this file.
TOVIN_COMPONENT(DigitSwitchButton);

// A number label that knows both of its forms.
class DigitSwitchLabel : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("EnglishValue", &DigitSwitchLabel::EnglishValue)
        .Field("OtherLangValue", &DigitSwitchLabel::OtherLangValue);
  }

 private:
  void OnActivate() override { OnDigitLangChange.Add(this, &DigitSwitchLabel::onDigitLangChange); }
  void OnDeactivate() override { OnDigitLangChange.Remove(this); }
  void onDigitLangChange(bool english) { Self().Get<Text>()->text = english ? EnglishValue : OtherLangValue; }

  std::string EnglishValue, OtherLangValue;
};
// The labels answer the button above through the event only this file sees.
TOVIN_COMPONENT(DigitSwitchLabel);

}  // namespace
}  // namespace tovin
