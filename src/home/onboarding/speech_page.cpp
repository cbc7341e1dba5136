#include "home/onboarding/speech_page.h"

#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/settings/constants.h"
#include "content/asset_bundle_manager.h"
#include "content/packs/one_pack_fetch.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/scroll/scroll_view.h"
#include "home/onboarding/speech_player.h"

namespace tovin {
namespace {

constexpr std::string_view kButtonPrefix = "Sound_";
constexpr float kSecondPageX = -279;
constexpr float kFlipSeconds = 0.4f;
constexpr float kSnapHeadStart = 0.1f;
constexpr float kScrollDelay = 1;
constexpr float kOpenLockSeconds = 0.5f;
constexpr float kToggleLockSeconds = 0.1f;
constexpr float kDownloadRefreshSeconds = 1;

// Holds the sub-page while a finger drags it, and for a while after.
class OnBoardingFingerAction : public Component, public DragHandler {
  static constexpr float kHoldSeconds = 10;

  void OnBeginDrag(const PointerEvent&) override {
    CancelCall(&OnBoardingFingerAction::Release);
    OnBoarding_Speech::Instance->SpeechPause = 1;
  }
  void OnEndDrag(const PointerEvent&) override { CallAfter(kHoldSeconds, &OnBoardingFingerAction::Release); }
  void Release() { OnBoarding_Speech::Instance->SpeechPause = 0; }
};
TOVIN_COMPONENT(OnBoardingFingerAction);

}  // namespace

TOVIN_COMPONENT(OnBoarding_Speech);

void OnBoarding_Speech::Describe(Schema& schema) {
  using Page = OnBoarding_Speech;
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
      .Handler("onSpeechNormalPlayButtonClicked", &Page::onSpeechNormalPlayButtonClicked)
      .Handler("StopSoundifPlaying", &Page::StopSoundifPlaying)
      .Handler("OnValueChanged_Scroll", &Page::OnValueChanged_Scroll);
}

void OnBoarding_Speech::OnCreate() {
  if (!Instance) Instance = this;
  player_ = Self().Add<SpeechPlayer>();
  player_->source = thisAudioSource;
}

void OnBoarding_Speech::OnActivate() {
  AssetBundleManager::OnDownloadSpeechAssetBundle.Add(this, &OnBoarding_Speech::OnPackFetched);
  SpeechPause = 0;
  pageno = 1;
  Content->anchoredPosition = {};
  CheckSpeech();
  UpdateDots();
  scrollRect->SetEnabled(false);
  CallAfter(delayforAnimation, &OnBoarding_Speech::EnableScroll);
  CallAfter(kScrollDelay, [this] { isAllowScroll = true; });
  TimeNextFlip();
}

void OnBoarding_Speech::OnDeactivate() {
  AssetBundleManager::OnDownloadSpeechAssetBundle.Remove(this);
  SpeechPause = 1;
  CancelCalls();
  tween::Kill(Content);
  EndDownload();
  if (player_) player_->Close();
}

void OnBoarding_Speech::CheckSpeech() {
  const bool available = Constants::IsSpeechAvailable();
  scrollRect->SetEnabled(available);
  BottomPanel->SetActive(available);
  if (!available) Content->anchoredPosition = {kSecondPageX, 0};
}

void OnBoarding_Speech::ChangePage() {
  if (!Constants::IsSpeechAvailable()) return;
  if (SpeechPause == 0) Flip(kFlipSeconds);
  TimeNextFlip();
}

void OnBoarding_Speech::OnValueChanged_Scroll(Vec2 position) {
  if (!Constants::IsSpeechAvailable() || !isAllowScroll) return;
  TimeNextFlip();
  const int towards = position.x > lastposition ? 2 : 1;
  lastposition = position.x;
  // The view also reports where a flip has left it, which is no reason for another.
  if (towards != pageno && scrollRect->IsDragging()) Flip(delayforAnimation - kSnapHeadStart);
}

void OnBoarding_Speech::Flip(float seconds) {
  pageno = pageno == 1 ? 2 : 1;
  UpdateDots();
  scrollRect->StopMovement();
  scrollRect->SetEnabled(false);
  tween::MoveX(Content, pageno == 1 ? 0 : kSecondPageX, seconds);
  CallAfter(std::max(seconds, delayforAnimation), &OnBoarding_Speech::EnableScroll);
}

void OnBoarding_Speech::TimeNextFlip() {
  CancelCall(&OnBoarding_Speech::ChangePage);
  CallAfter(animationTime, &OnBoarding_Speech::ChangePage);
}

void OnBoarding_Speech::UpdateDots() {
  Dot1->sprite = pageno == 1 ? EnableDot : DisableDot;
  Dot2->sprite = pageno == 2 ? EnableDot : DisableDot;
}

void OnBoarding_Speech::EnableScroll() { scrollRect->SetEnabled(Constants::IsSpeechAvailable()); }

void OnBoarding_Speech::onSpeechNormalPlayButtonClicked(Ref<Object> button) {
  if (!GameUIController::AcceptPress() || DownloadProgress) return;
  currentPlayedTransform = button;
  if (AssetBundleManager::IsSpeechBundleDownloaded()) {
    PlayOrPause(*button);
  } else if (AllInOneAssetBundleManager::IsInternetAvailable()) {
    AwaitPack(*button);
  } else {
    AllInOneAssetBundleManager::ShowNoInternetPopup();
  }
}

void OnBoarding_Speech::PlayOrPause(Object& button) {
  const bool open = player_->OpenButton() == &button;
  gameInputController::DisableInputForDelay(open ? kToggleLockSeconds : kOpenLockSeconds);
  if (open) {
    player_->SetPlaying(!player_->IsPlaying());
  } else {
    ChangeUIWhenChangeSound(ParseInt(button.name.substr(kButtonPrefix.size())).value_or(-1), true, true);
  }
  SpeechPause = player_->IsPlaying();
}

void OnBoarding_Speech::StopSoundifPlaying() { player_->SetPlaying(false); }

void OnBoarding_Speech::ChangeUIWhenChangeSound(int index, bool isOpen, bool isStartToPlay) {
  if (index < 0) return;
  Object& button = SoundPlayGameObject->At(fmt::format("{}{}", kButtonPrefix, index));
  if (isOpen) {
    player_->Open(button, index, isStartToPlay);
  } else if (player_->OpenButton() == &button) {
    player_->Close();
  }
}

void OnBoarding_Speech::AwaitPack(Object& button) {
  SpeechPause = 1;
  DownloadProgress = button.At("Normal/DownloadProgress");
  DownloadProgress->SetActive(true);
  CallEvery(kDownloadRefreshSeconds, kDownloadRefreshSeconds, &OnBoarding_Speech::ShowDownloadProgress);
}

void OnBoarding_Speech::ShowDownloadProgress() {
  DownloadProgress->Get<Text>("Text")->text =
      fmt::format("{}%", AllInOneAssetBundleManager::downloadingProgress);
}

void OnBoarding_Speech::EndDownload() {
  CancelCall(&OnBoarding_Speech::ShowDownloadProgress);
  if (DownloadProgress) DownloadProgress->SetActive(false);
  DownloadProgress = nullptr;
}

void OnBoarding_Speech::OnPackFetched(const Pack* pack) {
  if (!DownloadProgress) return;
  EndDownload();
  if (pack) PlayOrPause(*currentPlayedTransform);
}

}  // namespace tovin
