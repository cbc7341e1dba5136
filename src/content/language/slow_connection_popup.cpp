/*
 * Offers the choice between waiting for a slow language download and going on in English. Both
 * buttons pass through Answer, which records the choice in a shared flag and closes the popup
 * shortly after. OnDeactivate then reads that flag: a skip returns the game to the language whose
 * pack is in use and calls off the progress popup, while waiting leaves the download alone. When
 * waiting is no longer offered, a timer ends the matter unasked.
 */
#include "content/language/slow_connection_popup.h"

#include "app/keyboard/screen_navigation.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/stack_manager.h"
#include "content/asset_bundle_manager.h"
#include "content/language/foreign_texts.h"
#include "content/language/language_progress_popup.h"
#include "content/stored_values.h"
#include "engine/core/strings.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "localisation/locale_manager.h"
#include "platform/preferences.h"

namespace tovin {
namespace {

using Popup = SlowConnectionPopup;

constexpr float kLockSeconds = 0.5f;
constexpr float kCloseSeconds = 0.4f;
constexpr float kSkipAfterSeconds = 15;

// "sound_en" is "EN".
std::string LanguageInUse() {
  const std::string pack = kLanguagePackInUse.Get();
  // Without an underscore find gives npos, and adding 1 wraps it to 0, so the whole name is used.
  return ToUpper(pack.substr(pack.find('_') + 1));
}

}  // namespace

TOVIN_COMPONENT(SlowConnectionPopup);

void Popup::Describe(Schema& schema) {
  schema.Field("btn_Wait", &Popup::btn_Wait)
      .Field("btn_Skip", &Popup::btn_Skip)
      .Field("btnClose", &Popup::btnClose)
      .Field("txtTitle", &Popup::txtTitle)
      .Handler("OnWaitButtonClick", &Popup::OnWaitButtonClick)
      .Handler("OnSkipButtonClick", &Popup::OnSkipButtonClick);
}

void Popup::Open(bool hideWaitButton) {
  // Set only after spawning, so OnActivate may have run already; the flag is therefore read in
  // OnFirstFrame.
  StackManager::SpawnUIObjectFromResource("UIScreens", kScreenName)->Get<Popup>()->isHideWaitBtn =
      hideWaitButton;
}

void Popup::OnActivate() { StackManager::Push(Self()); }

void Popup::OnFirstFrame() {
  const std::string code = Preferences::GetString("LocaleCodeDownloading", "EN");
  ShowTextIn(code, *txtTitle, "txtInternetIssue");
  ShowTextIn(code, *btn_Wait->GetInChildren<Text>(), "txt_wait");
  ShowContinueIn(code, *btn_Skip->GetInChildren<Text>(), TextIn(code, "txt_EnglishWord"));
  btn_Wait->SetActive(!isHideWaitBtn);
  // Exactly one of the wait and close buttons is shown.
  btnClose->SetActive(isHideWaitBtn);
  if (isHideWaitBtn) CallAfter(kSkipAfterSeconds, &Popup::AutoCloseScreen);
}

void Popup::OnDeactivate() {
  HomeScreenNavigation::MainMenuSelectFirstSelectable();
  CancelCalls();
  // Anything but a skip ends here, with the locale and the download untouched.
  if (!AssetBundleManager::isLanguageDownloadSkipped) return;
  LocaleManager::ChangeLocale(LanguageInUse());
  if (const auto progress = LanguageProgressPopup::Shown()) progress->OnCloseResponse();
}

bool Popup::Answer(Ref<Object> button, bool skip) {
  if (!GameUIController::AcceptPress(button, kLockSeconds)) return false;
  // Written before the close is scheduled, because OnDeactivate decides by it. A refused press
  // returns earlier and leaves the previous value standing.
  AssetBundleManager::isLanguageDownloadSkipped = skip;
  CallAfter(kCloseSeconds, StackManager::close);
  return true;
}

void Popup::OnWaitButtonClick(Ref<Object> button) {
  const auto progress = LanguageProgressPopup::Shown();
  // Answer stands first in the condition so that the choice is recorded and the popup closes even
  // when no progress popup is showing.
  if (Answer(button, false) && progress) progress->WaitLanguagePackDownloadScreen();
}

// Leaves the closing to the progress popup; if none is showing, nothing happens.
void Popup::AutoCloseScreen() {
  if (const auto progress = LanguageProgressPopup::Shown()) progress->AutoCloseScreen();
}

}  // namespace tovin
