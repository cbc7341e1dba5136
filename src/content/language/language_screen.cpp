/*
 * Lets the grown-up choose the game's language, either as a first-launch offer or later from the
 * list. The first frame decides which of the two it is, and the shared isFirstLaunchDetection flag
 * carries that answer through Continue, Back and the download. Continue closes the screen, loads
 * English or goes to Download, which shows the progress popup. Outside the first launch the screen
 * stays open until the pack is announced.
 */
#include "content/language/language_screen.h"

#include "app/display/resolution_detector.h"
#include "app/launch/first_launch.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "content/asset_bundle_manager.h"
#include "content/language/language_download.h"
#include "content/language/language_list.h"
#include "content/language/language_progress_popup.h"
#include "content/packs/one_pack_fetch.h"
#include "content/packs/pack_error_popup.h"
#include "content/stored_values.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "localisation/locale_manager.h"
#include "platform/device.h"
#include "platform/form_post.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

using Registry = AssetBundleManager;
using Screen = LanguageScreen;

constexpr float kLockSeconds = 0.5f;
constexpr float kFeedbackLockSeconds = 0.9f;
constexpr float kCloseSeconds = 0.3f;
constexpr float kListYWithoutOffer = 28;

// The letters chosen for teaching belonged to another alphabet.
void ClearOwnTeachLists() {
  // The lists, the flags in memory and the stored switches go together: a switch left on would
  // call for a list that is now empty.
  UserDataManager::SetTeachModeCapitalDataAlt("");
  UserDataManager::SetTeachModeSmallDataAlt("");
  ChildSettings::teachSmall = ChildSettings::teachCapitals = false;
  ChildSettings::kTeachCapitals.Set(false);
  ChildSettings::kTeachSmall.Set(false);
}

}  // namespace

TOVIN_COMPONENT(LanguageScreen);

void Screen::Describe(Schema& schema) {
  schema.Field("btn_close", &Screen::btn_close)
      .Field("btnContinue", &Screen::btnContinue)
      .Field("btnOtherLang", &Screen::btnOtherLang)
      .Field("btnEnglishLang", &Screen::btnEnglishLang)
      .Field("Feedbackbtn", &Screen::Feedbackbtn)
      .Field("Content_Filtered", &Screen::Content_Filtered)
      .Field("Content_All", &Screen::Content_All)
      .Field("CloneObject", &Screen::CloneObject)
      .Field("ScrollContent", &Screen::ScrollContent)
      .Field("ScrollParent", &Screen::ScrollParent)
      .Field("topShadow", &Screen::topShadow)
      .Field("bottomShadow", &Screen::bottomShadow)
      .Field("Title", &Screen::Title)
      .Field("title_filtered", &Screen::title_filtered)
      .Field("title_All", &Screen::title_All)
      .Field("selectedMainColor", &Screen::selectedMainColor)
      .Field("SelectedSubColor", &Screen::SelectedSubColor)
      .Field("defaultMainColor", &Screen::defaultMainColor)
      .Field("defaultSubColor", &Screen::defaultSubColor)
      .Handler("OnButtonLanguageItemClick", &Screen::OnButtonLanguageItemClick)
      .Handler("OnButtonOtherLangClick", &Screen::OnButtonOtherLangClick)
      .Handler("OnButtonEnglishLangClick", &Screen::OnButtonEnglishLangClick)
      .Handler("OnContinueButtonClick", &Screen::OnContinueButtonClick)
      .Handler("onCloseBtn", &Screen::onCloseBtn)
      .Handler("onTranslationFeedback", &Screen::onTranslationFeedback)
      .Handler("OnScrollValueChanged", &Screen::OnScrollValueChanged);
}

void Screen::OnActivate() {
  // Kept because uiLanguage may have changed by the time the pack is announced, and only the
  // difference tells that a switch took place.
  languageAtOpening_ = uiLanguage;
  Registry::OnDownloadAssetBundle.Add(this, &Screen::onDownloadAssetBundle);
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &Screen::FitScreen);
}

void Screen::OnFirstFrame() {
  StackManager::Push(Self());
  detectedRegion = Device::Current().locale.country;
  const bool firstLaunch = FirstLaunch::LaunchCount == 1 && kLanguageOfferShown.Get() == 0;
  Registry::isFirstLaunchDetection = firstLaunch;
  // Marked only after the value has been read above; the other way round, no launch would count as
  // the first.
  if (firstLaunch) kLanguageOfferShown.Set(1);

  const std::string deviceLanguage = LocaleManager::SavedDeviceLanguage();
  // A device set to English has no second language to offer, so it gets the plain list even on the
  // first launch.
  const bool offersBoth = firstLaunch && deviceLanguage != "EN";
  if (offersBoth && detectedRegion != "GB") InputLock::IsFirstLaunchPopupOpen = true;
  btnOtherLang->Parent()->SetActive(offersBoth);
  ScrollContent->At("Friends").SetActive(!offersBoth);  // There is room for one or the other.
  // Only where the settings say where the remark goes.
  Feedbackbtn->SetActive(!offersBoth && uiLanguage != "EN" &&
                         FormPost::Sends(Settings().Address("feedback")) &&
                         StackManager::HasScreen("UIScreens", "TranslationFeedback"));

  // The offer starts on the device's language, though the interface does not speak it yet.
  const std::string selected = offersBoth ? deviceLanguage : uiLanguage;
  // The items have to be there before one can be selected, scrolled to or linked for the arrow
  // keys.
  FillLanguagesButtons(GroupByCountry(LocaleManager::OfferedLocales(), detectedRegion));
  if (!offersBoth) ScrollParent->Parent()->anchoredPosition = {0, kListYWithoutOffer};
  SetSelectedItem(selected);
  BringIntoView(selected);
  SetKeyboardNavigations();
}

void Screen::OnDeactivate() {
  Registry::OnDownloadAssetBundle.Remove(this);
  ResolutionDetector::OnResolutionChangedEvent.Remove(this);
  // Cleared on every way out, whether or not this opening had set it.
  InputLock::IsFirstLaunchPopupOpen = false;
  // Without a stack manager there is no canvas on which to look for the main screen.
  if (!StackManager::Instance()) return;
  if (const Ref<Object> home = StackManager::CanvasUIInstance().Find("MainScreen")) home->SetActive(true);
}

void Screen::FillLanguagesButtonEvent(const std::vector<std::string>& eventLanguages) {
  FillLanguagesButtons(GroupByCodes(LocaleManager::OfferedLocales(), eventLanguages));
  // Filling the list anew keeps the choice already made.
  SetSelectedItem(isOtherSelected ? otherSelectedCode : "EN");
  SetKeyboardNavigations();
}

void Screen::Pick(const std::string& code) {
  // Passes a copy, so that the code holds even if the caller's string changes while the selection
  // is being set.
  if (GameUIController::AcceptPress(nullptr, kLockSeconds)) SetSelectedItem(std::string(code));
}

void Screen::onTranslationFeedback(Ref<Object> button) {
  if (!GameUIController::AcceptPress(button, kFeedbackLockSeconds)) return;
  ShowAbove(StackManager::SpawnObjectFromResource("UIScreens", "TranslationFeedback"));
}

// On the first launch closing counts as choosing English. Later it leaves the language alone and
// shuts the screen after a short delay.
void Screen::onCloseBtn(Ref<Object> button) {
  if (!GameUIController::AcceptPress(button)) return;
  kLanguageOfferShown.Set(1);
  if (Registry::isFirstLaunchDetection) {
    OnBackButton();
  } else {
    CallAfter(kCloseSeconds, &Screen::OnClose);
  }
  // Has to come last, as OnBackButton refuses to act while input is locked. The lock of 0.5
  // seconds also outlasts the 0.3 before the delayed close.
  InputLock::DisableInputForDelay(kLockSeconds);
}

void Screen::OnBackButton() {
  if (!Registry::isFirstLaunchDetection || !InputLock::canInput()) return;
  // Going back means English, whichever item was selected.
  isOtherSelected = false;
  OnContinueButtonClick();
}

void Screen::OnContinueButtonClick() {
  if (!GameUIController::AcceptPress(nullptr, kLockSeconds)) return;
  const std::string code = isOtherSelected ? otherSelectedCode : "EN";
  kDownloadingLanguage.Set(code);
  // Emptied outside the first launch, so that no earlier choice lingers.
  kFirstLaunchLanguage.Set(Registry::isFirstLaunchDetection ? code : "");
  if (Registry::isFirstLaunchDetection) return ContinueOnFirstLaunch(code);
  // With the interface in "FR", choosing "DE" downloads, "EN" loads the English bundle and closes,
  // and "FR" merely closes.
  if (code != uiLanguage && code != "EN") return Download(code);
  if (code != uiLanguage) Registry::LoadEnglishBundle();
  OnClose();
}

void Screen::ContinueOnFirstLaunch(const std::string& code) {
  // Returns without SetPrefsForSelectLanguageFlow, which the progress popup sees to when it goes
  // away.
  if (code != "EN" && !Registry::isBundleContains(Registry::PackNameFor(code))) return Download(code);
  if (code == "EN") {
    if (uiLanguage != "EN") Registry::LoadEnglishBundle();
  } else {
    Download(code);  // The pack is at hand, so this switches at once.
  }
  // Does nothing if Download has closed the screen already, since it is then no longer on top.
  OnClose();
  FirstLaunch::SetPrefsForSelectLanguageFlow();
}

void Screen::Download(const std::string& code) {
  const std::string packName = Registry::PackNameFor(code);
  // A connection matters only for a pack that is not at hand. Turning back here leaves the screen
  // open and the awaited language unchanged.
  if (!Registry::isBundleContains(packName) && !PackDelivery::SourceIsAvailable()) {
    return ShowAbove(PackErrorPopup::ShowNoConnection());
  }
  // Done before the progress popup puts itself on the stack, because OnClose acts only while this
  // screen is on top.
  if (Registry::isFirstLaunchDetection) OnClose();
  Registry::isLanguageDownloadSkipped = false;
  LanguageProgressPopup::Show(code);
  // Set before the request, since a pack that is at hand can be announced during that call.
  kAwaitedLanguage.Set(code);
  Registry::CacheOrDownloadAssetBundleCall(packName);
}

// By now the language has been switched, if it was going to be.
void Screen::onDownloadAssetBundle(const Pack* pack) {
  if (uiLanguage != languageAtOpening_ && Session::gameplayLocale != "EN") ClearOwnTeachLists();
  const bool wasAwaited = Registry::loading->IsActive();
  // Read and cleared in one step, so that a cancellation counts for a single announcement.
  const bool wasCancelled = std::exchange(Registry::isDownloadingCanceledForcefully, false);
  if (!pack) {
    // The screen stays, so that the grown-up can try again.
    Registry::loading->SetActive(false);
    // A popup that was closed early is no longer active, so a failure after that passes without a
    // message.
    if (wasAwaited) ShowAbove(PackErrorPopup::ShowFor(OnePackFetch::LastError()));
  } else if (!Registry::isFirstLaunchDetection && (!wasCancelled || uiLanguage == "EN")) {
    // On the first launch Download has closed the screen already. After a cancelled download it
    // stays open, unless the interface is in English.
    OnClose();
  }
}

// This screen may be on either canvas.
void Screen::ShowAbove(Ref<Object> popup) const {
  if (popup) popup->SetParent(Self().Parent(), Keep::Local);
}

void Screen::OnClose() {
  // The close may come late or twice, and without this check it would take down whatever screen is
  // then on top.
  if (StackManager::Peek() == &Self()) StackManager::close();
}

}  // namespace tovin
