#include "parents/story/story_speech_page.h"

#include "app/audio/bg_music_controller.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/popups/small_popup.h"
#include "app/settings/constants.h"
#include "content/asset_bundle_manager.h"
#include "content/packs/one_pack_fetch.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/scroll/scroll_view.h"
#include "home/onboarding/speech_player.h"
#include "parents/no_connection.h"

namespace tovin {
namespace {

constexpr float kSecondPageX = -400;
constexpr float kTurnSeconds = 0.4f;
constexpr float kSwipeHeadStart = 0.1f;
constexpr float kAllowScrollAfter = 1;
constexpr float kOpenLockSeconds = 0.5f;
constexpr float kToggleLockSeconds = 0.1f;
constexpr float kProgressTextSeconds = 1;

// Holds the page while a finger swipes it, and for ten seconds after.
class OurStoryFingerAction : public Component, public DragHandler {
 public:
  bool isNotOnAction = true;
  float Seconds = kHoldSeconds;

 private:
  static constexpr float kHoldSeconds = 10;

  void OnBeginDrag(const PointerEvent&) override {
    Seconds = kHoldSeconds;
    isNotOnAction = true;
    if (Ourstory_Speech::Instance) Ourstory_Speech::Instance->SpeechPause = true;
  }
  void OnEndDrag(const PointerEvent&) override { isNotOnAction = false; }
  void OnFrame() override {
    if (isNotOnAction) return;
    Seconds -= Clock::kStep;
    if (Seconds > 0) return;
    isNotOnAction = true;
    if (Ourstory_Speech::Instance) Ourstory_Speech::Instance->SpeechPause = false;
  }
};
TOVIN_COMPONENT(OurStoryFingerAction);

// The screen that holds the page.
class StorySpeechScreen : public SmallPopup {
 public:
  static void Describe(Schema& schema) { schema.Handler("OnClose", &StorySpeechScreen::OnClose); }

 private:
  void OnClose() {
    if (GameUIController::AcceptPress()) StackManager::close();
  }
};
TOVIN_COMPONENT(StorySpeechScreen);

int IndexOf(const Object& item) {
  const size_t underscore = item.name.find('_');
  return underscore == std::string::npos ? -1 : ParseInt(item.name.substr(underscore + 1)).value_or(-1);
}

}  // namespace

TOVIN_COMPONENT(Ourstory_Speech);

void Ourstory_Speech::Describe(Schema& schema) {
  using Page = Ourstory_Speech;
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

void Ourstory_Speech::OnCreate() {
  if (!Instance) Instance = this;
  player_ = Self().Add<SpeechPlayer>();
  player_->source = thisAudioSource;
}

void Ourstory_Speech::OnActivate() {
  AssetBundleManager::OnDownloadSpeechAssetBundle.Add(this, &Ourstory_Speech::OnDownloadSpeechAssetBundle);
  CurrentPlayClip = -1;
  player_->Close();
  SpeechPause = false;
  pageno = 1;
  Content->anchoredPosition = {};
  const bool available = Constants::IsSpeechAvailable();
  BottomPanel->SetActive(available);
  if (!available) Content->anchoredPosition = {kSecondPageX, 0};
  ShowDots();
  scrollRect->SetEnabled(false);
  CallAfter(delayforAnimation, &Ourstory_Speech::changebool);
  CallAfter(kAllowScrollAfter, [this] { isAllowScroll = true; });
  ScheduleChangePage(animationTime);
}

void Ourstory_Speech::OnDeactivate() {
  AssetBundleManager::OnDownloadSpeechAssetBundle.Remove(this);
  scrollRect->SetEnabled(false);
  SpeechPause = true;
  CancelCalls();
  tween::Kill(Content);
  EndDownload();
  player_->Close();  // Gives the music back if a speech was playing.
  CurrentPlayClip = -1;
}

// A speech that has played to its end has closed its item.
void Ourstory_Speech::OnLateFrame() {
  if (!player_->OpenButton()) CurrentPlayClip = -1;
}

void Ourstory_Speech::changebool() { scrollRect->SetEnabled(Constants::IsSpeechAvailable()); }

void Ourstory_Speech::ScheduleChangePage(float delay) {
  CancelCall(&Ourstory_Speech::ChangePage);
  CallAfter(delay, &Ourstory_Speech::ChangePage);
}

void Ourstory_Speech::ChangePage() {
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

void Ourstory_Speech::OnValueChanged_Scroll(Vec2 position) {
  if (!Constants::IsSpeechAvailable() || !isAllowScroll) return;
  ScheduleChangePage(animationTime);
  const bool forward = position.x > lastposition;
  lastposition = position.x;
  if (!forward && pageno == 2) {
    GoTo(1, delayforAnimation - kSwipeHeadStart);
  } else if (forward && pageno == 1) {
    GoTo(2, delayforAnimation - kSwipeHeadStart);
  } else {
    ShowDots();
  }
}

void Ourstory_Speech::GoTo(int page, float seconds) {
  scrollRect->StopMovement();
  pageno = page;
  ShowDots();
  scrollRect->SetEnabled(false);
  tween::MoveX(Content, page == 1 ? 0 : kSecondPageX, seconds);
  CallAfter(std::max(seconds, delayforAnimation), &Ourstory_Speech::changebool);
}

void Ourstory_Speech::ShowDots() {
  Dot1->sprite = pageno == 1 ? EnableDot : DisableDot;
  Dot2->sprite = pageno == 1 ? DisableDot : EnableDot;
}

void Ourstory_Speech::onSpeechNormalPlayButtonClicked(Ref<Object> item) {
  if (!gameInputController::canInput() || isDownloadingBundle) return;
  StackManager::PlayAudio();
  currentPlayedTransform = item;
  if (AssetBundleManager::IsSpeechBundleDownloaded()) return PlayOrPause(*item);
  if (!AllInOneAssetBundleManager::IsInternetAvailable()) return ShowNoConnectionOver(Self());
  isDownloadingBundle = true;
  SpeechPause = true;
  DownloadProgress = item->At("Normal/DownloadProgress");
  DownloadProgress->SetActive(true);
  CallEvery(kProgressTextSeconds, kProgressTextSeconds, &Ourstory_Speech::DownloadBundleProgressText);
}

void Ourstory_Speech::PlayOrPause(Object& item) {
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

void Ourstory_Speech::StopSoundifPlaying() { player_->SetPlaying(false); }

void Ourstory_Speech::DownloadBundleProgressText() {
  DownloadProgress->Get<Text>("Text")->text =
      fmt::format("{}%", AllInOneAssetBundleManager::downloadingProgress);
}

// Only a press that was waiting for the pack is taken up again.
void Ourstory_Speech::OnDownloadSpeechAssetBundle(const Pack* pack) {
  if (!isDownloadingBundle) return;
  EndDownload();
  if (pack && currentPlayedTransform && gameInputController::canInput()) PlayOrPause(*currentPlayedTransform);
}

void Ourstory_Speech::EndDownload() {
  CancelCall(&Ourstory_Speech::DownloadBundleProgressText);
  if (DownloadProgress) DownloadProgress->SetActive(false);
  DownloadProgress = nullptr;
  isDownloadingBundle = false;
}

}  // namespace tovin
