#include "app/audio/click_sound.h"
#include "app/launch/first_launch.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/press_then.h"
#include "app/navigation/stack_manager.h"
#include "content/asset_bundle_manager.h"
#include "content/language/foreign_texts.h"
#include "content/language/language_download.h"
#include "content/language/language_progress_popup.h"
#include "content/stored_values.h"
#include "engine/core/strings.h"
#include "engine/scene/schema.h"
#include "localisation/locale_manager.h"
#include "localisation/text/texts.h"
#include "platform/preferences.h"

namespace tovin {
namespace {

using Registry = AssetBundleManager;

constexpr float kPressSeconds = 0.5f;
constexpr DeviceValue<int> kEnglishChosen{
    "ALDLanguageSelect", 0, "1 while English, not the device's language, is chosen in the offer."};

// Where a box's name goes and how large it is: over plain letters, or under a picture of the script.
struct BoxLook {
  float nameY;
  float fontSize;
};
constexpr BoxLook kWithLetters{10, 36};
constexpr BoxLook kWithScript{-54, 26};

// The first launch's choice between English and the device's language, whose download begins at once.
class FirstLaunchOffer : public Component {
  using Offer = FirstLaunchOffer;

 public:
  static void Describe(Schema& schema) {
    schema.Field("btnContinue", &Offer::btnContinue)
        .Field("HeadingLocalized", &Offer::HeadingLocalized)
        .Field("HeadingEnglish", &Offer::HeadingEnglish)
        .Field("LeftBox", &Offer::LeftBox)
        .Field("RightBox", &Offer::RightBox)
        .Handler("DeviceLanguageSelect", &Offer::DeviceLanguageSelect)
        .Handler("EnglishlanguageSelect", &Offer::EnglishlanguageSelect)
        .Handler("OnContinueBtnClick", &Offer::OnContinueBtnClick);
  }

 private:
  void OnActivate() override { InputLock::IsFirstLaunchPopupOpen = true; }
  void OnDeactivate() override { InputLock::IsFirstLaunchPopupOpen = false; }

  void OnFirstFrame() override {
    StackManager::Push(Self());
    DeviceSystemLanguage = LocaleManager::SavedDeviceLanguage();
    MyAssetName = ToLower(Registry::PackNameFor(DeviceSystemLanguage));
    ShowWordsIn(DeviceSystemLanguage, *HeadingLocalized,
                ToUpperIn(DeviceSystemLanguage, TextIn(DeviceSystemLanguage, "txtSelectLanguage")));
    ShowWords(*HeadingEnglish, Localised("txtSelectLanguage"));
    DressBoxes();
    Choose(DeviceSystemLanguage);
    // Fetched ahead so as to be ready, but the game behind the offer keeps its language until Continue.
    kAwaitedLanguage.Set(DeviceSystemLanguage);
    Registry::PrefetchLanguage(MyAssetName);
  }

  // The template holds a sample for each language that has a script of its own to show; a language that
  // teaches the English letters shows those, as they are what its children will trace.
  void DressBoxes() const {
    const bool ownLetters = LocaleManager::LettersOf(DeviceSystemLanguage) != "EN";
    const Ref<Object> script = ownLetters ? RightBox->Find(DeviceSystemLanguage) : nullptr;
    if (script) script->SetActive(true);
    LeftBox->At("Text").SetActive(static_cast<bool>(script));
    const BoxLook look = script ? kWithScript : kWithLetters;
    for (const Ref<Object>& box : {LeftBox, RightBox}) {
      box->At("Letter").SetActive(!script);
      Text& name = *box->Get<Text>("Text_main");
      name.Self().anchoredPosition = {0, look.nameY};
      name.fontSize = look.fontSize;
      ShowWordsIn(DeviceSystemLanguage, name,
                  box == LeftBox ? " English " : LanguageTitle(DeviceSystemLanguage));
    }
  }

  void DeviceLanguageSelect(bool isOn) { OnBoxChanged(isOn, DeviceSystemLanguage); }
  void EnglishlanguageSelect(bool isOn) { OnBoxChanged(isOn, "EN"); }

  void OnBoxChanged(bool isOn, const std::string& code) {
    if (!isOn) return;
    ClickSound::Play();
    Choose(code);
  }

  void Choose(const std::string& code) const {
    kEnglishChosen.Set(code == "EN");
    ShowContinueIn(code, *btnContinue->GetInChildren<Text>(), LanguageTitle(code));
  }

  void OnContinueBtnClick(Ref<Object> button) {
    PressThen(button, kPressSeconds, [this] { Continue(); });
  }

  void Continue() {
    StackManager::back();
    if (kEnglishChosen.Get() != 0) {
      kAwaitedLanguage.Set("EN");
      Registry::LoadEnglishBundle();
    } else if (!SwitchToDeviceLanguage()) {
      return;  // The progress popup hands over to the onboarding when it closes.
    }
    FirstLaunch::OfferOnboarding();
  }

  // False while the pack has yet to come. Asking again covers a first attempt that has failed.
  bool SwitchToDeviceLanguage() const {
    kFirstLaunchLanguage.Set(DeviceSystemLanguage);
    if (FirstLaunch::LaunchCount == 1 && kLanguageOfferShown.Get() == 0) {
      Registry::isFirstLaunchDetection = true;
      kLanguageOfferShown.Set(1);
    }
    const bool atHand = Registry::isBundleContains(MyAssetName);
    if (!atHand) {
      kDownloadingLanguage.Set(DeviceSystemLanguage);
      LanguageProgressPopup::Show(DeviceSystemLanguage);
    }
    kAwaitedLanguage.Set(DeviceSystemLanguage);
    Registry::CacheOrDownloadAssetBundleCall(MyAssetName);
    return atHand;
  }

  std::string MyAssetName;
  std::string DeviceSystemLanguage;
  Ref<Object> btnContinue, LeftBox, RightBox;
  Ref<Text> HeadingLocalized, HeadingEnglish;
};

TOVIN_COMPONENT(FirstLaunchOffer);

}  // namespace
}  // namespace tovin
