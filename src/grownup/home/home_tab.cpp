#include "grownup/home/home_tab.h"

#include "app/display/car_display.h"
#include "app/display/resolution_detector.h"
#include "app/launch/first_launch.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/outward.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/constants.h"
#include "content/asset_bundle_manager.h"
#include "content/packs/one_pack_fetch.h"
#include "content/packs/story_video.h"
#include "engine/scene/schema.h"
#include "grownup/panel/panel.h"
#include "localisation/ui_language.h"
#include "parents/carousel/swiped_pages.h"
#include "parents/outward/share_controller.h"
#include "parents/outward/shop_controller.h"
#include "parents/rating/review_manager.h"
#include "parents/speech/speech_rows.h"
#include "platform/form_post.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr float kShortLock = 0.5f;
constexpr float kPopupLock = 1;
constexpr float kShopLock = 0.9f;
constexpr float kActionDelay = 0.4f;
constexpr float kReviewDelay = 0.5f;
constexpr float kSquareScale = 0.9f;
constexpr float kSquareAspect = 1.5f;
constexpr const char* kOpenedOnceKey = "InstaOpenOnce";

// The message's lines sit lower in scripts that stand taller.
struct MessagePlaces {
  Vec2 message, signature, founder;
};
constexpr MessagePlaces kLatinPlaces{{0, 40}, {0, -62}, {0, -92}};
constexpr MessagePlaces kTallPlaces{{0, 30}, {0, -72}, {0, -100}};

struct Screen {
  const char* folder;
  const char* name;
  bool Exists() const { return StackManager::HasScreen(folder, name); }
  void Open() const { StackManager::SpawnUIObjectFromResource(folder, name, true); }
};
constexpr Screen kStoryVideo{"UIPrefeb", "OurStory_Video"};
constexpr Screen kAnimatedPictures{"Prefabs/UIScreens", "Animatedgifs_Popup"};
constexpr Screen kTranslationFeedback{"UIScreens", "TranslationFeedback"};

// The social pages that the settings may name, by the buttons' names.
struct SocialPage {
  const char* button;
  const char* address;
};
constexpr SocialPage kSocialPages[] = {
    {"Instagram", "instagram"}, {"Facebook", "facebook"}, {"Twitter", "twitter"}, {"Pinterest", "pinterest"}};

bool Leads(std::string_view address) { return !Settings().Address(address).empty(); }
bool IsOnline() { return OnePackFetch::IsInternetAvailable(); }
// Over the panel, in the grown-ups' canvas.
void ShowOffline() {
  StackManager::SpawnUIObjectFromResource("UIPrefeb", "NoInternetConnectionErrorPopup", true);
}

void PanelFeedback() {
  if (Setting_Panel_New::Instance) Setting_Panel_New::Instance->BtnClickRingParticle();
  Setting_Panel_New::onButtonClickSoundForSetting();
}

}  // namespace

TOVIN_COMPONENT(Setting_Home);

void Setting_Home::Describe(Schema& schema) {
  using Home = Setting_Home;
  schema.Field("txt_msg", &Home::txt_msg)
      .Field("txt_signature", &Home::txt_signature)
      .Field("txt_founder", &Home::txt_founder)
      .Field("txt_dearparents", &Home::txt_dearparents)
      .Field("img_bottom", &Home::img_bottom)
      .Field("goSpeechAudio", &Home::goSpeechAudio)
      .Field("goSpeechText", &Home::goSpeechText)
      .Field("btnRateUs", &Home::btnRateUs)
      .Field("btnOurstory", &Home::btnOurstory)
      .Field("btnPrintable", &Home::btnPrintable)
      .Field("btnYoutube", &Home::btnYoutube)
      .Field("btnShare", &Home::btnShare)
      .Field("SocialPanel", &Home::SocialPanel)
      .Field("btnGiphy", &Home::btnGiphy)
      .Field("btnShopTShirt", &Home::btnShopTShirt)
      .Field("btnShopBook", &Home::btnShopBook)
      .Field("translationFeedback", &Home::translationFeedback)
      .Field("shopPage", &Home::shopPage_)
      .Field("shopDot", &Home::shopDot_)
      .Field("carousel", &Home::carousel_)
      .Field("speech", &Home::speech_)
      .Handler("onRateUsButtonClicked", &Home::onRateUsButtonClicked)
      .Handler("onOurStoreVideoButtonClicked", &Home::onOurStoreVideoButtonClicked)
      .Handler("onPrintAbleButtonClicked", &Home::onPrintAbleButtonClicked)
      .Handler("onYoutubeVideoButtonClicked", &Home::onYoutubeVideoButtonClicked)
      .Handler("onSocialPlatfomFollowButtonClicked", &Home::onSocialPlatfomFollowButtonClicked)
      .Handler("onGiphyButtonClicked", &Home::onGiphyButtonClicked)
      .Handler("OnShopButtonClick", &Home::OnShopButtonClick)
      .Handler("onTranslationFeedback", &Home::onTranslationFeedback);
}

bool Setting_Home::HasStoryVideo() { return Constants::IsOurstoryVideoEnable() && kStoryVideo.Exists(); }

bool Setting_Home::HasAnimatedPictures() {
  return kAnimatedPictures.Exists() && (Leads("giphy") || Leads("tenor"));
}

bool Setting_Home::HasTranslationFeedback() {
  return uiLanguage != "EN" && kTranslationFeedback.Exists() &&
         FormPost::Sends(Settings().Address("feedback"));
}

void Setting_Home::OnCreate() { speech_->onPress = PanelFeedback; }

void Setting_Home::OnActivate() {
  UpdateMessageFromTextPosition();
  displayAltTextforShortStory();
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &Setting_Home::OnResolutionChangedEvent);
  OnResolutionChangedEvent({});
  UpdateIconVisibility();
  ChooseCarousel();
  carousel_->Restart();

  const bool speaks = Constants::IsSpeechAvailable();
  goSpeechAudio->SetActive(speaks);
  goSpeechText->SetActive(!speaks);
  img_bottom->SetActive(uiLanguage == "EN");
  // Ahead of a press, so that the first one can play at once. No row waits for this.
  if (speaks && IsOnline()) AssetBundleManager::IsSpeechBundleDownloaded();
}

void Setting_Home::OnDeactivate() {
  ResolutionDetector::OnResolutionChangedEvent.Remove(this);
  CancelCalls();
}

void Setting_Home::UpdateMessageFromTextPosition() {
  const MessagePlaces& places = Constants::IsHindiLikeLanguage() ? kTallPlaces : kLatinPlaces;
  txt_msg->anchoredPosition = places.message;
  txt_signature->anchoredPosition = places.signature;
  txt_founder->anchoredPosition = places.founder;
}

void Setting_Home::displayAltTextforShortStory() {
  const bool isShort = Constants::IsShortStoryLang();
  for (const Ref<Object>& line : {txt_msg, txt_signature, txt_founder}) line->SetActive(!isShort);
  txt_dearparents->SetActive(isShort);
}

void Setting_Home::OnResolutionChangedEvent(Vec2) {
  Self().scale = Vec2::All(ResolutionDetector::AspectRatioCanvas <= kSquareAspect ? kSquareScale : 1);
}

// In a car nothing leads out of the game.
void Setting_Home::UpdateIconVisibility() {
  const bool outward = !AndroidAutoDetection::IsInCar();
  btnRateUs->SetActive(Preferences::GetInt("IsAndroidVersionAboveSix") != 0 &&
                       UserDataManager::IsRateUsFlowEnable());
  btnOurstory->SetActive(HasStoryVideo());
  btnPrintable->SetActive(outward && Leads("coloringPages"));
  btnYoutube->SetActive(outward && Leads("channel"));

  btnShare->SetActive(UserDataManager::IsNativeShareEnable());
  bool anySocial = false;
  for (const SocialPage& page : kSocialPages) {
    const bool shown = outward && Leads(page.address);
    SocialPanel->At(page.button).SetActive(shown);
    anySocial |= shown;
  }
  SocialPanel->SetActive(anySocial);

  btnGiphy->SetActive(outward && HasAnimatedPictures());
  btnShopTShirt->SetActive(outward && !ShopController::ShopURL().empty());
  btnShopBook->SetActive(outward && !ShopController::ShopURLBook().empty());
  translationFeedback->SetActive(HasTranslationFeedback());
}

// The shop's own page turns with the others from the second launch in a shop country, when there is a shop.
void Setting_Home::ChooseCarousel() {
  const bool shopCountry = ShopController::IsValidCountryForShop;
  const bool firstLaunch = IntialHelpController::LaunchCountForInitalHelp == 1;
  const bool withShop = shopCountry && !firstLaunch && !Settings().Table("shop").empty();
  shopPage_->SetActive(withShop);
  shopDot_->SetActive(withShop);
  Preferences::SetInt(kOpenedOnceKey, shopCountry && firstLaunch ? 1 : 2);
}

bool Setting_Home::Accept(Ref<Object> button, float lockSeconds) {
  if (!gameInputController::canInput()) return false;
  speech_->StopSoundifPlaying();
  PanelFeedback();
  gameInputController::DisableInputForDelay(lockSeconds);
  gameInputController::Object_Scale_Animation(button);
  return true;
}

void Setting_Home::onRateUsButtonClicked(Ref<Object> button) {
  if (!Accept(button, kShortLock)) return;
  GameUIController::Popup_Open_Delay(button, kActionDelay, [] {
    Preferences::SetInt(review::kWanted, 1);
    if (!IsOnline()) return ShowOffline();
    NativeReview_Manager::Instance().DisplayReviewConditions(kReviewDelay, true);
  });
}

void Setting_Home::onOurStoreVideoButtonClicked(Ref<Object> button) {
  if (Accept(button, kShortLock)) CallAfter(kActionDelay, &Setting_Home::OurStoreCalled);
}

void Setting_Home::OurStoreCalled() {
  Constants::AboutUsNativeReview_IOS = false;
  if (OurStoryDownloadController::isVideoDownloadAtPath() || IsOnline()) return kStoryVideo.Open();
  ShowOffline();
}

void Setting_Home::onPrintAbleButtonClicked(Ref<Object> button) {
  if (!Accept(button, kShortLock)) return;
  url = Settings().Address("coloringPages");
  CallAfter(kActionDelay, &Setting_Home::openURL);
}

void Setting_Home::onYoutubeVideoButtonClicked(Ref<Object> button) {
  if (!Accept(button, kShortLock)) return;
  if (!IsOnline()) return ShowOffline();
  OurStoryDownloadController::getYoutubeLink();
  Preferences::SetInt("IsYouTubeVideoWatched", 1);
}

void Setting_Home::onSocialPlatfomFollowButtonClicked(Ref<Object> button) {
  if (!Accept(button, kShortLock)) return;
  for (const SocialPage& page : kSocialPages) {
    if (button->name != page.button) continue;
    url = Settings().Address(page.address);
    return CallAfter(kActionDelay, &Setting_Home::openURL);
  }
  if (button->name == "Share") {
    CallAfter(kActionDelay, [] { NativeShareController::onNativeShare("General", "", ""); });
  }
}

void Setting_Home::onGiphyButtonClicked(Ref<Object> button) {
  if (!Accept(button, kPopupLock)) return;
  GameUIController::Popup_Open_Delay(button, kActionDelay, [] { kAnimatedPictures.Open(); });
}

void Setting_Home::OnShopButtonClick(Ref<Object> button) {
  if (!Accept(button, kShopLock)) return;
  const std::string shop =
      button->name == "btn_ShopTShirt" ? ShopController::ShopURL() : ShopController::ShopURLBook();
  GameUIController::Popup_Open_Delay(button, kActionDelay, [shop] { ShopController::OpenExternalURL(shop); });
}

void Setting_Home::onTranslationFeedback(Ref<Object> button) {
  if (!GameUIController::AcceptPress(button, kShopLock)) return;
  kTranslationFeedback.Open();
}

void Setting_Home::openURL() { ShopController::OpenExternalURL(url); }

}  // namespace tovin
