/*
 * Sets the page up afresh each time it is activated, then answers its buttons. OnActivate places
 * the message, chooses between the spoken and the written one, and shows the buttons that have
 * somewhere to go. Most handlers begin with Accept, which turns a press down while input is locked
 * and otherwise gives the sound, the lock and the bounce; the action mostly follows after a short
 * delay. The printable and social buttons leave their address in url, where openURL finds it when
 * the delay is over.
 */
#include "grownup/home/home_tab.h"

#include "app/display/car_display.h"
#include "app/display/resolution_detector.h"
#include "app/launch/first_launch.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/outward.h"
#include "app/navigation/stack_manager.h"
#include "app/rating/rate_us.h"
#include "app/settings/language_traits.h"
#include "app/sharing/native_share.h"
#include "content/asset_bundle_manager.h"
#include "content/packs/one_pack_fetch.h"
#include "content/packs/side_packs.h"
#include "content/packs/story_video.h"
#include "engine/scene/schema.h"
#include "grownup/panel/grownup_panel.h"
#include "localisation/ui_language.h"
#include "parents/carousel/swiped_pages.h"
#include "parents/outward/share_controller.h"
#include "parents/outward/shop_controller.h"
#include "parents/rating/review_manager.h"
#include "parents/speech/speech_rows.h"
#include "platform/delivery/pack_delivery.h"
#include "platform/form_post.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr float kShortLock = 0.5f;
constexpr float kPopupLock = 1;
constexpr float kShopLock = 0.9f;
constexpr float kActionDelay = 0.4f;
constexpr float kReviewDelay = 0.5f;
constexpr float kSquareScale = 0.9f;
constexpr float kSquareAspect = 1.5f;

// The message's lines sit lower in scripts that stand taller.
struct MessagePlaces {
  Vec2 message, signature, founder;
};
constexpr MessagePlaces kLatinPlaces{{0, 40}, {0, -62}, {0, -92}};
constexpr MessagePlaces kTallPlaces{{0, 30}, {0, -72}, {0, -100}};

struct Screen {
  const char* folder;
  const char* name;
  // Asked before a button is offered, since a build may lack the screen; Open does not ask again.
  bool Exists() const { return StackManager::HasScreen(folder, name); }
  void Open() const { StackManager::SpawnUIObjectFromResource(folder, name, true); }
};
constexpr Screen kStoryVideo{"UIPrefab", "OurStory_Video"};
constexpr Screen kAnimatedPictures{"Prefabs/UIScreens", "Animatedgifs_Popup"};
constexpr Screen kTranslationFeedback{"UIScreens", "TranslationFeedback"};

// The social pages that the settings may name, by the buttons' names.
struct SocialPage {
  const char* button;
  const char* address;
};
constexpr SocialPage kSocialPages[] = {
    {"Instagram", "instagram"}, {"Facebook", "facebook"}, {"Twitter", "twitter"}, {"Pinterest", "pinterest"}};

// An empty address means that the settings name no such page, and its button stays hidden.
bool Leads(std::string_view address) { return !Settings().Address(address).empty(); }
bool IsOnline() { return PackDelivery::SourceIsAvailable(); }
// Over the panel, in the grown-ups' canvas.
void ShowOffline() {
  StackManager::SpawnUIObjectFromResource("UIPrefab", "NoInternetConnectionErrorPopup", true);
}

void PanelFeedback() {
  // The ring needs a panel to appear on; the sound is played without one too.
  if (GrownupPanel::Instance) GrownupPanel::Instance->BtnClickRingParticle();
  GrownupPanel::onButtonClickSoundForSetting();
}

}  // namespace

TOVIN_COMPONENT(HomeTab);

void HomeTab::Describe(Schema& schema) {
  using Home = HomeTab;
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
      .Handler("onSocialPlatformFollowButtonClicked", &Home::onSocialPlatformFollowButtonClicked)
      .Handler("onGiphyButtonClicked", &Home::onGiphyButtonClicked)
      .Handler("OnShopButtonClick", &Home::OnShopButtonClick)
      .Handler("onTranslationFeedback", &Home::onTranslationFeedback);
}

bool HomeTab::HasStoryVideo() { return LanguageTraits::HasOurStoryVideo() && kStoryVideo.Exists(); }

bool HomeTab::HasAnimatedPictures() {
  return kAnimatedPictures.Exists() && (Leads("giphy") || Leads("tenor"));
}

bool HomeTab::HasTranslationFeedback() {
  // Three things are needed: an interface language other than English, the screen in the build,
  // and an address that the form can post to.
  return uiLanguage != "EN" && kTranslationFeedback.Exists() &&
         FormPost::Sends(Settings().Address("feedback"));
}

// The speech rows are not pressed through Accept, so they are given the same ring and sound here.
void HomeTab::OnCreate() { speech_->onPress = PanelFeedback; }

void HomeTab::OnActivate() {
  UpdateMessageFromTextPosition();
  displayAltTextforShortStory();
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &HomeTab::OnResolutionChangedEvent);
  // Run once by hand, so that the scale is right before any change is reported. The handler asks
  // the detector and does not read the size it is passed.
  OnResolutionChangedEvent({});
  UpdateIconVisibility();
  ChooseCarousel();
  // Comes after ChooseCarousel, so that the shop's page is already in or out when the pages begin
  // again.
  carousel_->Restart();

  const bool speaks = LanguageTraits::HasSpeech();
  goSpeechAudio->SetActive(speaks);
  goSpeechText->SetActive(!speaks);
  img_bottom->SetActive(uiLanguage == "EN");
  // Ahead of a press, so that the first one can play at once. No row waits for this.
  if (speaks && IsOnline()) SidePacks::IsSpeechBundleDownloaded();
}

void HomeTab::OnDeactivate() {
  ResolutionDetector::OnResolutionChangedEvent.Remove(this);
  // Drops an OurStoreCalled or openURL that is still waiting, so that a page left within the delay
  // opens nothing afterwards.
  CancelCalls();
}

void HomeTab::UpdateMessageFromTextPosition() {
  const MessagePlaces& places = LanguageTraits::IsHindiLike() ? kTallPlaces : kLatinPlaces;
  txt_msg->anchoredPosition = places.message;
  txt_signature->anchoredPosition = places.signature;
  txt_founder->anchoredPosition = places.founder;
}

void HomeTab::displayAltTextforShortStory() {
  const bool isShort = LanguageTraits::HasShortStory();
  // The three lines and the single text take turns: a language with the short story shows only
  // txt_dearparents, the others only these three.
  for (const Ref<Object>& line : {txt_msg, txt_signature, txt_founder}) line->SetActive(!isShort);
  txt_dearparents->SetActive(isShort);
}

void HomeTab::OnResolutionChangedEvent(Vec2) {
  // An aspect of 1.33 is within 1.5 and shrinks the page to 0.9; 1.78 leaves it at 1. Both cases
  // are set, so a change of resolution can also undo the shrinking.
  Self().scale = Vec2::All(ResolutionDetector::AspectRatioCanvas <= kSquareAspect ? kSquareScale : 1);
}

// In a car nothing leads out of the game.
void HomeTab::UpdateIconVisibility() {
  const bool outward = !CarDisplay::IsInCar();
  btnRateUs->SetActive(review::kDeviceCanRate.Get() != 0 && RateUs::IsOffered());
  btnOurstory->SetActive(HasStoryVideo());
  btnPrintable->SetActive(outward && Leads("coloringPages"));
  btnYoutube->SetActive(outward && Leads("channel"));

  btnShare->SetActive(NativeShare::IsAvailable());
  bool anySocial = false;
  for (const SocialPage& page : kSocialPages) {
    const bool shown = outward && Leads(page.address);
    // The button is looked up by the name in kSocialPages, so the names there must be those of the
    // panel's children.
    SocialPanel->At(page.button).SetActive(shown);
    anySocial |= shown;
  }
  // With no address to follow, the panel goes as a whole and leaves no empty frame.
  SocialPanel->SetActive(anySocial);

  btnGiphy->SetActive(outward && HasAnimatedPictures());
  btnShopTShirt->SetActive(outward && !ShopController::ShopURL().empty());
  btnShopBook->SetActive(outward && !ShopController::ShopURLBook().empty());
  translationFeedback->SetActive(HasTranslationFeedback());
}

// The shop's own page turns with the others from the second launch in a shop country, when there is a shop.
void HomeTab::ChooseCarousel() {
  const bool shopCountry = ShopController::OffersShop();
  const bool firstLaunch = FirstLaunch::LaunchCount == 1;
  // In a shop country launch 1 leaves the page out and stores 1 below; launch 2 stores 2 and shows
  // the page if the shop's table has rows.
  const bool withShop = shopCountry && !firstLaunch && !Settings().Table("shop").empty();
  shopPage_->SetActive(withShop);
  // The dot stands for the page in the carousel, so the two are always switched together.
  shopDot_->SetActive(withShop);
  kOpenedOnce.Set(shopCountry && firstLaunch ? 1 : 2);
}

bool HomeTab::Accept(Ref<Object> button, float lockSeconds) {
  // The check comes first: a press during the lock neither stops the speech nor makes a sound, and
  // does not renew the lock.
  if (!InputLock::canInput()) return false;
  speech_->StopSoundifPlaying();
  PanelFeedback();
  InputLock::DisableInputForDelay(lockSeconds);
  InputLock::Object_Scale_Animation(button);
  return true;
}

void HomeTab::onRateUsButtonClicked(Ref<Object> button) {
  if (!Accept(button, kShortLock)) return;
  GameUIController::Popup_Open_Delay(button, kActionDelay, [] {
    // Noted before the connection is checked, so an offline press counts too.
    // GrownupPanel::OnDeactivate reads this as the panel goes away and sets it back to 0.
    review::kWanted.Set(1);
    // Asked when the delay is over and not at the press, so it is the connection of that moment
    // that decides.
    if (!IsOnline()) return ShowOffline();
    ReviewManager::Instance().DisplayReviewConditions(kReviewDelay, true);
  });
}

void HomeTab::onOurStoreVideoButtonClicked(Ref<Object> button) {
  if (Accept(button, kShortLock)) CallAfter(kActionDelay, &HomeTab::OurStoreCalled);
}

void HomeTab::OurStoreCalled() {
  // A video already on the device needs no connection, so it is asked about first; the offline
  // message appears only when there is neither.
  if (OurStoryDownloadController::isVideoDownloadAtPath() || IsOnline()) return kStoryVideo.Open();
  ShowOffline();
}

void HomeTab::onPrintAbleButtonClicked(Ref<Object> button) {
  if (!Accept(button, kShortLock)) return;
  // openURL takes no argument, so the address waits in the member. The lock of 0.5 s outlasts the
  // delay of 0.4 s, which keeps a second press from replacing the address before it is opened.
  url = Settings().Address("coloringPages");
  CallAfter(kActionDelay, &HomeTab::openURL);
}

void HomeTab::onYoutubeVideoButtonClicked(Ref<Object> button) {
  if (!Accept(button, kShortLock)) return;
  // This one acts at once, without the delay. An offline press ends here and is not stored as a
  // visit.
  if (!IsOnline()) return ShowOffline();
  OurStoryDownloadController::getYoutubeLink();
  kChannelVisited.Set(1);
}

void HomeTab::onSocialPlatformFollowButtonClicked(Ref<Object> button) {
  if (!Accept(button, kShortLock)) return;
  for (const SocialPage& page : kSocialPages) {
    // The pressed button's name picks the row, and a match returns from inside the loop. "Share"
    // is in no row, so it comes through to the check below.
    if (button->name != page.button) continue;
    url = Settings().Address(page.address);
    return CallAfter(kActionDelay, &HomeTab::openURL);
  }
  if (button->name == "Share") {
    CallAfter(kActionDelay, [] { NativeShareController::onNativeShare("General", "", ""); });
  }
}

void HomeTab::onGiphyButtonClicked(Ref<Object> button) {
  if (!Accept(button, kPopupLock)) return;
  GameUIController::Popup_Open_Delay(button, kActionDelay, [] { kAnimatedPictures.Open(); });
}

void HomeTab::OnShopButtonClick(Ref<Object> button) {
  if (!Accept(button, kShopLock)) return;
  // Worked out at the press and copied into the action, which runs after this handler has
  // returned. A button of any other name opens the books.
  const std::string shop =
      button->name == "btn_ShopTShirt" ? ShopController::ShopURL() : ShopController::ShopURLBook();
  GameUIController::Popup_Open_Delay(button, kActionDelay, [shop] { ShopController::OpenExternalURL(shop); });
}

void HomeTab::onTranslationFeedback(Ref<Object> button) {
  // Goes through AcceptPress and not Accept, so it does not itself stop the speech, and the screen
  // opens without a delay.
  if (!GameUIController::AcceptPress(button, kShopLock)) return;
  kTranslationFeedback.Open();
}

void HomeTab::openURL() { ShopController::OpenExternalURL(url); }

}  // namespace tovin
