/*
 * Shows how far a language download has come by polling shared values four times a second, and
 * hides as soon as any download result is announced. After ten seconds it offers a way out, and on
 * a first launch it also opens the slow connection popup. The ways of giving up set flags on the
 * registry and then hide; the tidying of stack, timers, texts and input lock is gathered in
 * OnDeactivate.
 */
#include "content/language/progress_popup.h"

#include "app/launch/first_launch.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/constants.h"
#include "content/asset_bundle_manager.h"
#include "content/language/foreign_texts.h"
#include "content/language/slow_connection_popup.h"
#include "content/packs/one_pack_fetch.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"
#include "platform/preferences.h"

namespace tovin {
namespace {

using Registry = AssetBundleManager;

constexpr float kFirstRefreshSeconds = 0.2f;
constexpr float kRefreshSeconds = 0.25f;
constexpr float kPatienceSeconds = 10;

}  // namespace

TOVIN_COMPONENT(DownloadingLanguage);

void DownloadingLanguage::Describe(Schema& schema) {
  schema.Field("downloadingProgress", &DownloadingLanguage::downloadingProgress)
      .Field("downloadingContent", &DownloadingLanguage::downloadingContent)
      .Field("closeButton", &DownloadingLanguage::closeButton)
      .Field("bar", &DownloadingLanguage::bar_)
      .Handler("OnCloseButtonPressed", &DownloadingLanguage::OnCloseButtonPressed);
}

// Null when no popup exists or it is inactive, so callers must test the result before using it.
Ref<DownloadingLanguage> DownloadingLanguage::Shown() {
  const Ref<Object>& popup = Registry::loading;
  return popup && popup->IsActive() ? popup->Get<DownloadingLanguage>() : nullptr;
}

void DownloadingLanguage::OnActivate() {
  closeButton->SetActive(false);
  bar_->SetValueQuietly(0);
  Constants::isDownloadingStarted = true;
  // Clears a cancellation left by an earlier download, which would otherwise still stand for this
  // one.
  Registry::isDownloadingCanceledForcefully = false;
  // Without internet the popup does not go on the stack, which is why OnDeactivate checks whether
  // there was an entry to erase.
  if (AllInOneAssetBundleManager::IsInternetAvailable()) StackManager::Push(Self());
  // Whatever the outcome, there is then nothing left to wait for.
  Registry::OnDownloadAssetBundle.Add(this, &DownloadingLanguage::Hide);
  CallEvery(kFirstRefreshSeconds, kRefreshSeconds, &DownloadingLanguage::ChangeDownloadingText);
  CallAfter(kPatienceSeconds, &DownloadingLanguage::EnableCloseButton);
}

void DownloadingLanguage::OnDeactivate() {
  Registry::OnDownloadAssetBundle.Remove(this);
  CancelCalls();
  // The slow connection popup has no purpose once this one goes, so it is closed if it lies on
  // top.
  if (StackManager::GetPeekScreenName() == SlowInternetConnectionErrorPopup::kScreenName)
    StackManager::close();
  // Read again after the close above, which may have changed the top, and before this popup erases
  // its own entry, since finding itself there is one of the two cases that count.
  const std::string top = StackManager::GetPeekScreenName();
  if (top == "MainScreen" || top == kScreenName) FirstLaunch::SetPrefsForSelectLanguageFlow();
  if (std::erase(StackManager::popupStack, Ref(Self())) > 0) StackManager::EventFireForScreenChange();
  Constants::isDownloadingStarted = false;
  downloadingProgress->text = downloadingContent->text = "";
  if (!InputLock::canInput()) InputLock::EnableInput();
}

void DownloadingLanguage::ChangeDownloadingText() {
  // Any other stored stage leaves the texts and the bar as they were.
  if (Preferences::GetString("DownloadingProgress") != "Bundle") return;
  const float percent = AllInOneAssetBundleManager::downloadingProgress;
  downloadingProgress->text = fmt::format("{:.0f}%", percent);
  // The figure runs to 100 and the bar to 1: 42.4 shows as "42%" and sets the bar to 0.424.
  bar_->SetValueQuietly(percent / 100);
  ShowTextIn(Preferences::GetString("LocaleCodeDownloading", "EN"), *downloadingContent,
             "txtDownloadingBundle");
}

void DownloadingLanguage::EnableCloseButton() {
  closeButton->SetActive(true);
  if (Registry::isFirstLaunchDetection) SlowInternetConnectionErrorPopup::Open(false);
}

// Grants another ten seconds after the player chose to wait; the popup that then opens no longer
// offers waiting.
void DownloadingLanguage::WaitLanguagePackDownloadScreen() {
  CallAfter(kPatienceSeconds, &DownloadingLanguage::ShowContinueInEnglish);
}

void DownloadingLanguage::ShowContinueInEnglish() {
  if (Registry::isFirstLaunchDetection) SlowInternetConnectionErrorPopup::Open(true);
}

void DownloadingLanguage::OnCloseResponce() {
  Registry::isDownloadingCanceledForcefully = true;
  Hide();
}

void DownloadingLanguage::OnCloseButtonPressed() {
  StackManager::PlayAudio();
  OnCloseResponce();
}

// Escape does nothing until the close button has appeared, so both ways out open at the same
// moment.
void DownloadingLanguage::OnEscapeBtnPressed() {
  if (closeButton->IsActive()) OnCloseResponce();
}

// Marks the download as skipped as well as cancelled, which sets it apart from a plain press on
// the close button.
void DownloadingLanguage::AutoCloseScreen() {
  Registry::isLanguageDownloadSkiped = true;
  OnCloseResponce();
}

void DownloadingLanguage::EnableErrorIcon() { StackManager::CommonPopUp(); }

}  // namespace tovin
