/*
 * Polls the running pack fetch and shows its percentage, and offers a way out once the wait grows
 * long. Show names the language and activates the object, activation starts the timers and listens
 * for the pack, and deactivation undoes all of that. Closing early only sets flags, which are read
 * when the pack is announced.
 */
#include "content/language/language_progress_popup.h"

#include "app/audio/click_sound.h"
#include "app/launch/first_launch.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "content/asset_bundle_manager.h"
#include "content/language/foreign_texts.h"
#include "content/language/slow_connection_popup.h"
#include "content/packs/one_pack_fetch.h"
#include "content/stored_values.h"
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

TOVIN_COMPONENT(LanguageProgressPopup);

void LanguageProgressPopup::Describe(Schema& schema) {
  schema.Field("downloadingProgress", &LanguageProgressPopup::downloadingProgress)
      .Field("downloadingContent", &LanguageProgressPopup::downloadingContent)
      .Field("closeButton", &LanguageProgressPopup::closeButton)
      .Field("bar", &LanguageProgressPopup::bar_)
      .Handler("OnCloseButtonPressed", &LanguageProgressPopup::OnCloseButtonPressed);
}

Ref<LanguageProgressPopup> LanguageProgressPopup::Shown() {
  const Ref<Object>& popup = Registry::loading;
  return popup && popup->IsActive() ? popup->Get<LanguageProgressPopup>() : nullptr;
}

void LanguageProgressPopup::Show(const std::string& language) {
  const Ref<Object>& popup = Registry::loading;
  if (!popup) return;
  // Set before activation, so that the timed calls never speak an earlier download's language.
  popup->Get<LanguageProgressPopup>()->language_ = language;
  popup->SetActive(true);
}

void LanguageProgressPopup::OnActivate() {
  closeButton->SetActive(false);
  bar_->SetValueQuietly(0);
  // A cancellation left from an earlier showing would make this download look cancelled when it
  // ends.
  Registry::isDownloadingCanceledForcefully = false;
  // Without a source the popup stays off the stack, and OnDeactivate then finds nothing to remove
  // from it.
  if (PackDelivery::SourceIsAvailable()) StackManager::Push(Self());
  // Whatever the outcome, there is then nothing left to wait for.
  Registry::OnDownloadAssetBundle.Add(this, &LanguageProgressPopup::Hide);
  CallEvery(kFirstRefreshSeconds, kRefreshSeconds, &LanguageProgressPopup::ChangeDownloadingText);
  CallAfter(kPatienceSeconds, &LanguageProgressPopup::EnableCloseButton);
}

void LanguageProgressPopup::OnDeactivate() {
  Registry::OnDownloadAssetBundle.Remove(this);
  CancelCalls();
  // The slow connection notice goes first, so that the name read next is that of the screen
  // beneath it.
  if (StackManager::GetPeekScreenName() == SlowConnectionPopup::kScreenName) StackManager::close();
  const std::string top = StackManager::GetPeekScreenName();
  if (top == "MainScreen" || top == kScreenName) FirstLaunch::SetPrefsForSelectLanguageFlow();
  // Erased from wherever it stands, as it need not be on top. The change is announced only if it
  // was in the stack.
  if (std::erase(StackManager::popupStack, Ref(Self())) > 0) StackManager::EventFireForScreenChange();
  downloadingProgress->text = downloadingContent->text = "";
  if (!InputLock::canInput()) InputLock::EnableInput();
}

void LanguageProgressPopup::ChangeDownloadingText() {
  // Outside the pack's own download the last figures stay as they are.
  if (kDownloadInProgress.Get() != "Bundle") return;
  const float percent = OnePackFetch::downloadingProgress;
  downloadingProgress->text = fmt::format("{:.0f}%", percent);
  // The fetch counts to 100 and the bar to 1: 42 gives "42%" and 0.42.
  bar_->SetValueQuietly(percent / 100);
  ShowTextIn(language_, *downloadingContent, "txtDownloadingBundle");
}

void LanguageProgressPopup::EnableCloseButton() {
  closeButton->SetActive(true);
  if (Registry::isFirstLaunchDetection) SlowConnectionPopup::Open(false, language_);
}

// Grants the download ten more seconds. Closing the popup in the meantime cancels the call.
void LanguageProgressPopup::WaitLanguagePackDownloadScreen() {
  CallAfter(kPatienceSeconds, &LanguageProgressPopup::ShowContinueInEnglish);
}

void LanguageProgressPopup::ShowContinueInEnglish() {
  if (Registry::isFirstLaunchDetection) SlowConnectionPopup::Open(true, language_);
}

void LanguageProgressPopup::OnCloseResponse() {
  // Hide alone leaves this flag unset, which is how a download that ends by itself differs from
  // one that was cancelled.
  Registry::isDownloadingCanceledForcefully = true;
  Hide();
}

void LanguageProgressPopup::OnCloseButtonPressed() {
  ClickSound::Play();
  OnCloseResponse();
}

void LanguageProgressPopup::OnEscapeBtnPressed() {
  // Escape does nothing until the close button has appeared, ten seconds after the popup opened.
  if (closeButton->IsActive()) OnCloseResponse();
}

void LanguageProgressPopup::AutoCloseScreen() {
  Registry::isLanguageDownloadSkipped = true;
  OnCloseResponse();
}

void LanguageProgressPopup::EnableErrorIcon() { StackManager::CommonPopUp(); }

}  // namespace tovin
