// The home screen's badges, and the notices that it brings up.
#include "app/audio/click_sound.h"
#include "app/capture/camera_script.h"
#include "app/display/resolution_detector.h"
#include "app/launch/first_launch.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/language_traits.h"
#include "characters/rabbit/dancing_rabbit.h"
#include "content/asset_bundle_manager.h"
#include "engine/core/strings.h"
#include "engine/render/canvas.h"
#include "engine/ui/selectable.h"
#include "grownup/panel/grownup_panel.h"
#include "home/screen/home_screen.h"
#include "localisation/locale_manager.h"
#include "localisation/seasons/theme_objects.h"
#include "localisation/text/texts.h"
#include "parents/rating/stored_values.h"
#include "platform/delivery/installed_check.h"
#include "platform/delivery/pack_delivery.h"
#include "platform/files.h"
#include "profiles/screens/name_form.h"
#include "profiles/screens/shown_name.h"
#include "profiles/stored/stored_value.h"
#include "profiles/user_data_manager.h"
#include "rewards/album/album.h"
#include "rewards/certificates/certificate_keys.h"
#include "rewards/certificates/certificates_manager.h"
#include "rewards/home_link.h"

namespace tovin {
namespace {

// The object names in this file are looked up as text at run time, so a change here has to match
// the scene or prefab that holds the object.
constexpr const char* kBadge = "badge_animation";
constexpr const char* kNoNetworkPopup = "NoInternetConnectionErrorPopup";
constexpr float kNoticeDelay = 0.3f;
// Longer than kNoticeDelay, so taps stay locked out while the certificate notice is awaited: it is
// due after 0.3 s, and input returns about 0.2 s later.
constexpr float kNoticeLockSeconds = 0.5f;
constexpr float kAlbumDelay = 0.5f;
constexpr float kHandDelay = 0.1f;
constexpr float kBackOnlineSeconds = 3;
constexpr int kNoNetworkOrder = 11;
constexpr const char* kGrownUpNotices = "UIPrefab/NewSettingFlow";

// What the grown-ups have been told during this run. The packs are a count, not a flag, so a
// further broken pack brings the notice up again: with 1 told of and 2 now broken, 2 > 1 holds and
// both are listed.
struct Told {
  bool ofFailedSaves = false;
  bool ofUnsavedPictures = false;
  size_t ofBrokenPacks = 0;
};
Told& told = PerRun<Told>();

// Each is 0 until it was done.

bool IsUnset(const DeviceValue<int>& value) { return value.Get() == 0; }

// Of a child's file that was set aside or could not be read, or of the index that could not be read.
void TellOfStoreTrouble(const UserDataManager::StoreTrouble& trouble) {
  // An empty child marks trouble with the index, so it is tested before the state, which matters
  // only for a child's own file.
  const char* message = trouble.child.empty()                    ? "txt_childrenUnreadable"
                        : trouble.state == StoredState::SetAside ? "txt_progressSetAside"
                                                                 : "txt_progressUnreadable";
  if (const Ref<Object> notice =
          StackManager::SpawnUIObjectFromResource(kGrownUpNotices, "AlertForStoredProgress"))
    ShowText(*notice->Get<Text>("Panel/Message"), message, ShownName(trouble.child));
}

// Stamps and stickers each have the last word once the certificates have been opened.
bool AlbumHasNews(bool hasCertificates) {
  const bool opened = certificate_keys::kSeen.Get() == 1;
  // Until the certificates have been opened, having them is news in itself, whatever
  // kCertificatesSeen holds; afterwards that value decides.
  bool isNew = hasCertificates && (!opened || IsUnset(Album::kCertificatesSeen));
  for (const auto* seen : {&Album::kStampsSeen, &Album::kStickersSeen})
    isNew = IsUnset(*seen) || (isNew && !opened);
  return isNew;
}

// All three must hold: certificates on offer, a return from a game that has not been used up, and
// a hint stored as due. showCertificateUnlockPopup clears the second, so one return leads to at
// most one notice.
bool IsCertificateNoticeDue() {
  return CertificatesManager::kOffered && StackManager::isBackFromGamePlay &&
         certificate_keys::kHintDue.Get() == 1;
}

}  // namespace

void HomeScreen::OnlocaleChange() {
  if (LanguageTraits::IsLatin()) {
    certificateBadgeShowCheck();
  } else {
    btnSticker->At(kBadge).SetActive(false);
  }
  const Locale& locale = *LocaleManager::InterfaceLocale();
  const bool isEnglish = locale.languageLocale == "EN";
  ShowWords(*bubbleLangTitle, locale.languageTitle);
  // Needs both letters of the language's own and a build that has the NLBInitialHelp screen, which
  // OnNumTypeBtn spawns.
  GameplayLangSelect->SetActive(LocaleManager::HasOwnLetters() &&
                                StackManager::HasScreen("UIScreens", "NLBInitialHelp"));
  if (EnglishOnlyDecorations::Instance) EnglishOnlyDecorations::Instance->Self().SetActive(isEnglish);
  ShowText(*btnWhyFREE->Get<Text>("btnWhyFree/Text"),
           LanguageTraits::HasMessageForAdults() ? "For_Parents" : "txtOurStorySettingsNew");
  // Skipped until startInitialized is set. After that the refresh is queued, not run inside the
  // language event.
  if (startInitialized) CallAfter(0, &HomeScreen::ManageModes);
}

// Fills the hooks through which the album side reaches this screen without knowing its class.
void HomeScreen::LinkToAlbum() {
  HomeLink::btnSticker = btnSticker;
  HomeLink::certificateBadgeShowCheck.Add(this, &HomeScreen::certificateBadgeShowCheck);
  HomeLink::showCertificateAfterZoomPopup.Add(this, &HomeScreen::showCertificateAfterZoomPopup);
  HomeLink::OnCertificateHintHidden.Add(this, [this] {
    // The hint may go away while the home screen is inactive, and then neither the intro nor the
    // hand may start. The intro hook is filled by WireHome, which has to have run by then.
    if (!IsActive()) return;
    FirstLaunch::hooks.startCharacterIntro();
    EnableSettingButtonHandAnimation();
  });
}

// Besides setting the badge, this refreshes the shared width-to-height ratio from the screen's
// present size: 2000 by 1000 gives 2.
void HomeScreen::certificateBadgeShowCheck() {
  ResolutionDetector::AspectSubmarine = Self().Size().x / Self().Size().y;
  btnSticker->At(kBadge).SetActive(AlbumHasNews(CertificatesManager::kOffered));
}

void HomeScreen::Deactivate_BadgeOnWhyFree_Btn() { ForParentsButton()->At(kBadge).SetActive(false); }

void HomeScreen::OnScreenStatusUpdatedEvent(bool, const std::string& screenName) {
  if (screenName == kName) {
    // OnMoreButtonPressed turns this button off when its press is accepted; the home screen's next
    // announcement makes it pressable again.
    btnMoreApps->Get<Selectable>()->interactable = true;
    // A screen that is being pushed is announced just before it is on top.
    CancelCall(&HomeScreen::showCertificateUnlockPopup);
    CallAfter(0, &HomeScreen::showCertificateUnlockPopup);
  }
  // This stands outside the name test, so a change to any screen restarts the 0.3 s wait. A quick
  // run of changes leaves one pending offer, which then checks for itself that the home screen is
  // on top.
  CancelCall(&HomeScreen::OfferReadyLanguage);
  CallAfter(kNoticeDelay, &HomeScreen::OfferReadyLanguage);
}

// Brings up at most one notice per call; the order of the branches is their priority, and the rest
// wait for a later call. While another screen is on top nothing is taken or marked as told, so no
// news is used up unseen. Failed saves count only beyond the refused pictures and names: with 3
// failures, 2 pictures and 1 name, 3 > 3 does not hold, but a fourth failure brings the notice up.
void HomeScreen::TellGrownUps() {
  if (!IsOnTop()) return;
  const std::vector<std::string>& broken = InstalledPackCheck::Broken();
  if (broken.size() > told.ofBrokenPacks) {
    told.ofBrokenPacks = broken.size();
    ManageModes();
    const Ref<Object> notice =
        StackManager::SpawnUIObjectFromResource(kGrownUpNotices, "AlertForDamagedGame");
    std::vector<std::string> files;
    for (const std::string& pack : broken) files.push_back(pack + ".zip");
    if (notice) ShowText(*notice->Get<Text>("Panel/Message"), "txt_gameDamaged", Join(files, ", "));
  } else if (const auto trouble = UserDataManager::TakeOldestTrouble()) {
    TellOfStoreTrouble(*trouble);
  } else if (CameraScript::UnsavedPictures() > 0 && !std::exchange(told.ofUnsavedPictures, true)) {
    // The flag is set inside the condition, after the count has passed, so a check that finds no
    // unsaved picture does not use up this run's one notice.
    StackManager::SpawnUIObjectFromResource(kGrownUpNotices, "AlertForUnsavedPicture");
  } else if (FailedSaves() > CameraScript::RefusedPictureWrites() + NameForm::RefusedSaves() &&
             !std::exchange(told.ofFailedSaves, true)) {
    // A picture or a child's name that was refused has been told of already: this is for the rest.
    StackManager::SpawnUIObjectFromResource(kGrownUpNotices, "AlertForUnsavedProgress");
  }
}

void HomeScreen::OfferReadyLanguage() {
  if (FirstLaunch::LaunchCount == 1 && IsShowLanguageReadyPopup())
    StackManager::SpawnUIObjectFromResource("UIScreens", "PreferedLangugaeDownloadedPopup");
}

// WireHome also hands this test to the first-launch help, so a change here affects both that help
// and OfferReadyLanguage.
bool HomeScreen::IsShowLanguageReadyPopup() {
  return IsOnTop() && AssetBundleManager::IsSkippedLanguageReady();
}

void HomeScreen::showCertificateUnlockPopup() {
  if (!IsCertificateNoticeDue() || !IsOnTop()) return;
  InputLock::DisableInputForDelay(kNoticeLockSeconds);
  // Cleared now and not when the popup appears, so another announcement within the 0.3 s finds
  // nothing due and does not start a second notice.
  StackManager::isBackFromGamePlay = false;
  CancelCall(&HomeScreen::onShowCertificateGetPopup);
  CallAfter(kNoticeDelay, &HomeScreen::onShowCertificateGetPopup);
}

void HomeScreen::onShowCertificateGetPopup() {
  StackManager::SpawnObjectFromResource("Prefabs/UIScreens", "CertificateGotMaskPopup");
}

// Does nothing if the StickerShowcase is already in the canvas, which keeps the album from being
// opened over itself.
void HomeScreen::showCertificateAfterZoomPopup() {
  if (!StackManager::CanvasUIInstance().Find("StickerShowcase"))
    CallAfter(kAlbumDelay, &HomeScreen::showCertificateScren);
}

void HomeScreen::showCertificateScren() {
  // Tested again because another screen may have come on top during the 0.5 s wait.
  if (IsOnTop()) Album::Open(true);
}

// The hand points at the settings only on even launches (2, 4, 6) and only while the rating values
// and the grown-ups' panel value are all still 0. One of them being set ends it for good, unless
// it is reset.
void HomeScreen::EnableSettingButtonHandAnimation() {
  const bool isDue = IsUnset(review::kDislikes) && IsUnset(review::kRateUsDone) &&
                     IsUnset(GrownupPanel::kEverOpened) && FirstLaunch::LaunchCount % 2 == 0;
  if (isDue) CallAfter(kHandDelay, [this] { SettingScreenHandClick->SetActive(true); });
}

// The rabbit may not exist, but the news of a lost index is asked for either way.
void HomeScreen::StopRabbit() {
  if (DancingRabbit::instance) DancingRabbit::instance->RabbitStopRoutines();
  if (UserDataManager::TakeLostIndexNews())
    StackManager::SpawnUIObjectFromResource("UIPrefab/NewSettingFlow", "AlertForDataWipeout");
}

void HomeScreen::CheckInternetConnection() {
  const bool isOnline = PackDelivery::SourceIsAvailable();
  // Stores the new status and compares the old one in a single step, so everything below runs only
  // when the connection changes and not at each check.
  if (std::exchange(storelastStatus, isOnline) == isOnline) return;
  wifiObject->Child(0).SetActive(!isOnline);
  if (!isOnline) {
    // A hide may still be pending from a connection that came back less than 3 s ago; left alone,
    // it would hide the button while the device is offline again.
    CancelCall(&HomeScreen::DisableWifiButton);
    return wifiObject->SetActive(true);
  }
  // The popup is closed only if it is the top screen, since close acts on the stack and not on a
  // named popup.
  if (Contains(StackManager::GetPeekScreenName(), kNoNetworkPopup)) {
    InputLock::DisableInputForDelay(kNoticeLockSeconds);
    StackManager::close();
  }
  CallAfter(kBackOnlineSeconds, &HomeScreen::DisableWifiButton);
}

void HomeScreen::onNoWIFIbuttonClicked() {
  if (StackManager::IsLeafAnimation()) return;
  ClickSound::Play();
  // The canvas is added if the popup has none, because the sorting that places it at order 11 of
  // the UI layer is set there.
  if (const Ref<Object> popup = StackManager::SpawnObjectFromResource("UIPrefab", kNoNetworkPopup))
    popup->GetOrAdd<Canvas>().sorting = Sorting::At(kNoNetworkOrder, SortingLayer::UI);
}

}  // namespace tovin
