// Components that adapt a text, or the pages round it.
#include "app/display/screen_fit.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "localisation/locale_manager.h"
#include "platform/settings.h"

namespace tovin {
namespace {

// Joins the switch to the labels, which hold no reference to each other. True asks for English
// digits.
Event<bool>& OnDigitLangChange = PerRun<Event<bool>>();

// Switches every number label between English digits and the language's own.
class NumberdigitLangChange : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("OnButtonClick", &NumberdigitLangChange::OnButtonClick);
  }

 private:
  // The exchange hands the old value to the event and stores its opposite, so clicks send true,
  // false, true and so on.
  void OnButtonClick() { OnDigitLangChange(std::exchange(isClickOnButton, !isClickOnButton)); }

  // What the next click will ask for, not what the labels show now.
  bool isClickOnButton = true;
};
TOVIN_COMPONENT(NumberdigitLangChange);

// A number label that knows both of its forms.
class numberTextEngllishValue : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("EnglishValue", &numberTextEngllishValue::EnglishValue)
        .Field("OtherLangValue", &numberTextEngllishValue::OtherLangValue);
  }

 private:
  // Only listens: the label keeps the text it has until a click comes while it is active.
  void OnActivate() override { OnDigitLangChange.Add(this, &numberTextEngllishValue::onDigitLangChange); }
  void OnDeactivate() override { OnDigitLangChange.Remove(this); }
  void onDigitLangChange(bool english) { Self().Get<Text>()->text = english ? EnglishValue : OtherLangValue; }

  std::string EnglishValue, OtherLangValue;
};
TOVIN_COMPONENT(numberTextEngllishValue);

// Gives English more room between its lines.
class LineSpacing : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("customLineSpacing", &LineSpacing::customLineSpacing)
        .Field("LineSpacingValue", &LineSpacing::LineSpacingValue);
  }

 private:
  static constexpr float kEnglishSpacing = 1.3f;

  // Outside developmentMode the spacing is set on activation alone, and a change of language shows
  // when the object is next activated.
  void OnActivate() override {
    if (Settings().developmentMode) LocaleManager::OnLocaleChangedEvent.Add(this, &LineSpacing::TextSetup);
    TextSetup();
  }
  void OnDeactivate() override { LocaleManager::OnLocaleChangedEvent.Remove(this); }
  void TextSetup() {
    // Matters for English only; other languages get 1. As LineSpacingValue starts at 1, setting
    // customLineSpacing alone gives English the same spacing as the rest.
    const float english = customLineSpacing ? LineSpacingValue : kEnglishSpacing;
    Self().Get<Text>()->lineSpacing = uiLanguage == "EN" ? english : 1;
  }

  bool customLineSpacing = false;
  float LineSpacingValue = 1;
};
TOVIN_COMPONENT(LineSpacing);

// An onboarding label was laid out for English: other languages shrink to fit, and go without its icon.
class OnBoardingAdjustText : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("isBestFitChange", &OnBoardingAdjustText::isBestFitChange);
  }

 private:
  void OnActivate() override {
    LocaleManager::OnLocaleChangedEvent.Add(this, &OnBoardingAdjustText::UpdateText);
    UpdateText();
  }
  void OnDeactivate() override { LocaleManager::OnLocaleChangedEvent.Remove(this); }
  // Sets both states outright for either language, so switching back to English undoes what
  // another language changed.
  void UpdateText() {
    const bool english = uiLanguage == "EN";
    if (isBestFitChange) Self().Get<Text>()->bestFit = !english;
    // Only a first child named exactly "Icon" is touched, and isBestFitChange has no say in it.
    // The count is checked first because there may be no child to ask.
    if (Self().ChildCount() > 0 && Self().Child(0).name == "Icon") Self().Child(0).SetActive(english);
  }

  bool isBestFitChange = false;
};
TOVIN_COMPONENT(OnBoardingAdjustText);

// Keeps the onboarding's pages to the middle of a squarer screen.
class OnboardingDefaultTextUpdater : public FollowsResolution {
 public:
  static void Describe(Schema& schema) {
    schema.Field("OurImpactTab", &OnboardingDefaultTextUpdater::OurImpactTab)
        .Field("OurstoryTab", &OnboardingDefaultTextUpdater::OurstoryTab)
        .Field("ForParentsTab", &OnboardingDefaultTextUpdater::ForParentsTab)
        .Field("Ground", &OnboardingDefaultTextUpdater::Ground)
        .Field("closeButton", &OnboardingDefaultTextUpdater::closeButton);
  }

 private:
  // Runs on activation and on each change of resolution, through the base class. It writes
  // absolute values, so a return to a long screen, with an inset of 0, undoes the squarer layout.
  void UpdateResolution() override {
    const auto margins = MarginsFor(Self().Size());
    if (Ground) Ground->sizeDelta.y = margins.ground;
    // The ground is already set by now, with or without pages. The close button is moved only
    // where at least one of the three pages is present.
    if (!OurImpactTab && !OurstoryTab && !ForParentsTab) return;
    for (const Ref<Object>& page : {OurImpactTab, OurstoryTab, ForParentsTab, closeButton}) {
      if (!page) continue;
      page->sizeDelta.y = -2 * margins.inset;
      // Takes the inset off both ends of a page stretched to its parent's height, whatever its
      // pivot. An inset of 100 makes it 200 shorter and shifts it by 100 for a pivot at 0, by 0 at
      // 0.5 and by -100 at 1.
      page->anchoredPosition.y = margins.inset * (1 - 2 * page->pivot.y);
    }
  }

  struct Margins {
    float ground, inset;
  };
  static Margins MarginsFor(Vec2 size) {
    // Exactly 1.2 belongs to the middle step. A 4:3 screen, at 1.33, gets 250 and 100; a 16:9 one
    // gets 177 and no inset.
    if (size.x / size.y < 1.2f) return {300, 150};
    return size.x / size.y <= 1.35f ? Margins{250, 100} : Margins{177, 0};
  }

  Ref<Object> OurImpactTab, OurstoryTab, ForParentsTab, Ground, closeButton;
};
TOVIN_COMPONENT(OnboardingDefaultTextUpdater);

// Breaks its text, once, into lines of at most a width in world units.
class WrapTextMesh : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("desiredWidthOfMesh", &WrapTextMesh::desiredWidthOfMesh);
  }

 private:
  // Uses the label itself as the ruler: each trial line is put into it and measured, while the
  // result grows apart in wrapped.
  void OnFirstFrame() override {
    Text& label = *Self().Get<Text>();
    std::string wrapped, line;
    for (const std::string& word : Split(label.text, ' ')) {
      label.text = line += word + ' ';
      // The scale turns the label's width into world units. Without abs a mirrored object would
      // measure negative and never wrap.
      if (label.PreferredWidth() * std::abs(Self().WorldScale().x) > desiredWidthOfMesh) {
        // The word that went over the width opens the next line. If two words measure 12 and a
        // third makes it 21, against a limit of 20, the break goes before the third.
        line = word + ' ';
        wrapped += '\n';
      }
      wrapped += word + ' ';
    }
    // Until here the label holds only the last trial line, so this step brings back the full text.
    label.text = wrapped;
  }

  float desiredWidthOfMesh = 20;
};
TOVIN_COMPONENT(WrapTextMesh);

}  // namespace
}  // namespace tovin
