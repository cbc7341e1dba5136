// The texts of the rating screens, which follow the language by hand.
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "localisation/locale_manager.h"
#include "localisation/text/texts.h"

namespace tovin {
namespace {

// A text that follows the language by hand: one id, or nothing where the language lacks it.
class LanguageFollowingText : public Component {
 protected:
  void OnCreate() override { thisText = Self().Get<Text>(); }
  void OnActivate() override {
    LocaleManager::OnLocaleChangedEvent.Add(this, [this](const Locale&) { Apply(); });
    if (LocaleManager::Instance) Apply();
  }
  void OnDeactivate() override { LocaleManager::OnLocaleChangedEvent.Remove(this); }
  virtual void Apply() = 0;

  Ref<Text> thisText;
};

class RatingText : public LanguageFollowingText {
 public:
  std::string txtID;

  static void Describe(Schema& schema) { schema.Field("txtID", &RatingText::txtID); }

 private:
  void Apply() override { thisText->text = txtID.empty() ? "" : LocaleManager::GetTextFromID(txtID); }
};
// The rating popup's texts live together: each is a few lines over LanguageFollowingText.
TOVIN_COMPONENT(RatingText);

// The store's own words in English, and general ones in every other language. This build is the one that
// reads the first id; the others are kept for the templates that name them.
class StoreReviewText : public LanguageFollowingText {
 public:
  std::string txtAndroidID, txtIOSID, txtAmazonID, txtWindowID, otherLanguageID, txtSamsungID, txtDefaultID;

  static void Describe(Schema& schema) {
    using Update = StoreReviewText;
    schema.Field("txtAndroidID", &Update::txtAndroidID)
        .Field("txtIOSID", &Update::txtIOSID)
        .Field("txtAmazonID", &Update::txtAmazonID)
        .Field("txtWindowID", &Update::txtWindowID)
        .Field("otherLanguageID", &Update::otherLanguageID)
        .Field("txtSamsungID", &Update::txtSamsungID)
        .Field("txtDefaultID", &Update::txtDefaultID);
  }

 private:
  void OnActivate() override {
    txtDefaultID = txtAndroidID;
    LanguageFollowingText::OnActivate();
  }
  // An id that the language lacks leaves the words as they were.
  void Apply() override {
    const Locale* locale = LocaleManager::InterfaceLocale();
    const bool english = locale && locale->languageLocale == "EN";
    LocalizationExtension::setTextWithID(*thisText, english ? txtDefaultID : otherLanguageID);
  }
};
// Another text of the rating popup, over the same base.
TOVIN_COMPONENT(StoreReviewText);

// A hint for each store. This build changes nothing: the template's words stand.
class StoreHintText : public Component {
 public:
  Ref<Text> txtReviewText;
  std::string reviewTextGoogle = "Please Visit Google Play Store to Review";
  std::string reviewTextiOS = "Please Visit App Store to Review";
  std::string reviewTextWindows = "Please Visit Microsoft Store to Review";
  std::string reviewTextAmazon = "Please Visit Amazon Appstore to Review";
  std::string reviewTextSamsung = "Please Visit Samsung App Store To Review";

  static void Describe(Schema& schema) { schema.Field("txtReviewText", &StoreHintText::txtReviewText); }
};
// The last text of the rating popup, which the template fills.
TOVIN_COMPONENT(StoreHintText);

}  // namespace
}  // namespace tovin
