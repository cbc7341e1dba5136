#include "home/onboarding/speech_pages.h"

#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/settings/constants.h"
#include "content/asset_bundle_manager.h"
#include "content/packs/one_pack_fetch.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/scroll/scroll_view.h"
#include "home/onboarding/speech_player.h"

namespace tovin {
namespace {

constexpr float kTurnSeconds = 0.4f;
constexpr float kAllowScrollAfter = 1;
constexpr float kOpenLockSeconds = 0.5f;
constexpr float kToggleLockSeconds = 0.1f;
constexpr float kProgressTextSeconds = 1;

// The number after the first "_" of its name.
int IndexOf(const Object& item) {
  const size_t underscore = item.name.find('_');
  return underscore == std::string::npos ? -1 : ParseInt(item.name.substr(underscore + 1)).value_or(-1);
}

}  // namespace

void SpeechPages::Describe(Schema& schema) {
  using Page = SpeechPages;
  schema.Field("thisAudioSource", &Page::thisAudioSource)
      .Field("SoundPlayGameObject", &Page::SoundPlayGameObject)
      .Field("Content", &Page::Content)
      .Field("scrollRect", &Page::scrollRect)
      .Field("BottomPanel", &Page::BottomPanel)
      .Field("Dot1", &Page::Dot1)
      .Field("Dot2", &Page::Dot2)
      .Field("EnableDot", &Page::EnableDot)
      .Field("DisableDot", &Page::DisableDot)
      .Field("animationTime", &Page::animationTime)
      .Field("delayforAnimation", &Page::delayforAnimation)
      .Field("secondPageX", &Page::secondPageX)
      .Handler("onSpeechNormalPlayButtonClicked", &Page::onSpeechNormalPlayButtonClicked)
      .Handler("StopSoundifPlaying", &Page::StopSoundifPlaying)
      .Handler("OnValueChanged_Scroll", &Page::OnValueChanged_Scroll);
}

void SpeechPages::OnCreate() {
  player_ = Self().Add<SpeechPlayer>();
  player_->source = thisAudioSource;
}

void SpeechPages::OnActivate() {
  AssetBundleManager::OnDownloadSpeechAssetBundle.Add(this, &SpeechPages::OnDownloadSpeechAssetBundle);
  CurrentPlayClip = -1;
  player_->Close();
  SpeechPause = false;
  pageno = 1;
  Content->anchoredPosition = {};
  const bool available = Constants::IsSpeechAvailable();
  BottomPanel->SetActive(available);
  if (!available) Content->anchoredPosition = {secondPageX, 0};
  ShowDots();
  scrollRect->SetEnabled(false);
  CallAfter(delayforAnimation, &SpeechPages::changebool);
  CallAfter(kAllowScrollAfter, [this] { isAllowScroll = true; });
  ScheduleChangePage(animationTime);
}

void SpeechPages::OnDeactivate() {
  AssetBundleManager::OnDownloadSpeechAssetBundle.Remove(this);
  scrollRect->SetEnabled(false);
  SpeechPause = true;
  CancelCalls();
  tween::Kill(Content);
  EndDownload();
  if (player_) player_->Close();  // Gives the music back if a speech was playing.
  CurrentPlayClip = -1;
}

// A speech that has played to its end has closed its item.
void SpeechPages::OnLateFrame() {
  if (!player_->OpenButton()) CurrentPlayClip = -1;
}

void SpeechPages::changebool() { scrollRect->SetEnabled(Constants::IsSpeechAvailable()); }

void SpeechPages::ScheduleChangePage(float delay) {
  CancelCall(&SpeechPages::ChangePage);
  CallAfter(delay, &SpeechPages::ChangePage);
}

void SpeechPages::ChangePage() {
  if (!Constants::IsSpeechAvailable()) return;
  if (!SpeechPause) {
    if (pageno == 1 || pageno == 2) {
      GoTo(pageno == 1 ? 2 : 1, kTurnSeconds);
    } else {
      tween::MoveX(Content, 0, kTurnSeconds);
    }
  }
  ScheduleChangePage(animationTime);
}

void SpeechPages::GoTo(int page, float seconds) {
  scrollRect->StopMovement();
  pageno = page;
  ShowDots();
  scrollRect->SetEnabled(false);
  tween::MoveX(Content, page == 1 ? 0 : secondPageX, seconds);
  CallAfter(std::max(seconds, delayforAnimation), &SpeechPages::changebool);
}

void SpeechPages::ShowDots() {
  Dot1->sprite = pageno == 1 ? EnableDot : DisableDot;
  Dot2->sprite = pageno == 1 ? DisableDot : EnableDot;
}

void SpeechPages::onSpeechNormalPlayButtonClicked(Ref<Object> item) {
  if (DownloadProgress || !GameUIController::AcceptPress()) return;
  currentPlayedTransform = item;
  if (AssetBundleManager::IsSpeechBundleDownloaded()) return PlayOrPause(*item);
  if (!AllInOneAssetBundleManager::IsInternetAvailable()) {
    AllInOneAssetBundleManager::ShowNoInternetPopup();
    return;
  }
  SpeechPause = true;
  DownloadProgress = item->At("Normal/DownloadProgress");
  DownloadProgress->SetActive(true);
  CallEvery(kProgressTextSeconds, kProgressTextSeconds, &SpeechPages::DownloadBundleProgressText);
}

void SpeechPages::PlayOrPause(Object& item) {
  const bool isOpen = player_->OpenButton() == &item;
  gameInputController::DisableInputForDelay(isOpen ? kToggleLockSeconds : kOpenLockSeconds);
  if (isOpen) {
    player_->SetPlaying(!player_->IsPlaying());
  } else {
    CurrentPlayClip = IndexOf(item);
    player_->Open(item, CurrentPlayClip, true);
  }
  SpeechPause = player_->IsPlaying();
}

void SpeechPages::StopSoundifPlaying() { player_->SetPlaying(false); }

void SpeechPages::DownloadBundleProgressText() {
  DownloadProgress->Get<Text>("Text")->text =
      fmt::format("{}%", AllInOneAssetBundleManager::downloadingProgress);
}

// Only a press that was waiting for the pack is taken up again.
void SpeechPages::OnDownloadSpeechAssetBundle(const Pack* pack) {
  if (!DownloadProgress) return;
  EndDownload();
  if (pack && currentPlayedTransform && gameInputController::canInput()) PlayOrPause(*currentPlayedTransform);
}

void SpeechPages::EndDownload() {
  CancelCall(&SpeechPages::DownloadBundleProgressText);
  if (DownloadProgress) DownloadProgress->SetActive(false);
  DownloadProgress = nullptr;
}

}  // namespace tovin
