/*
 * Runs the vehicle tracing screen as a chain of timed routines, one letter after another. A button
 * first calls StopLetter to end whatever is going on, then starts a new routine through
 * ChangeLetter; that shrinks the old letter, loads the next one in StartLoading and arms the
 * tracer in PutLetterSound. When the tracer reports a finished letter, the ride starts, and its
 * events set off the lion and bring back the buttons. The ride's current theme selects the track,
 * the drag data and the backdrop, while `walk_` holds the place in the list of letters.
 */
#include "tracing/vehicle/fun_tracing_mode.h"

#include "app/audio/bg_music_controller.h"
#include "app/audio/click_sound.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "characters/rabbit/dancing_rabbit.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/fade_group.h"
#include "engine/scene/schema.h"
#include "home/flow/between_rounds_walk.h"
#include "tracing/common/letter_files.h"
#include "tracing/common/letter_progress.h"
#include "tracing/vehicle/lion/vehicle_lion.h"
#include "tracing/vehicle/ride/vehicle_ride.h"
#include "tracing/vehicle/strokes/stroke_tracer.h"
#include "tracing/vehicle/strokes/track_layer.h"

namespace tovin {
namespace {

constexpr int kTracingLocation = 0;
constexpr float kMusicHandOver = 0.5f;
constexpr float kFirstStrokeDelay = 0.8f;
constexpr float kRetryStrokeDelay = 0.5f;
constexpr float kNextDelay = 1;
constexpr float kRetryDelay = 0.3f;
constexpr float kLetterOutSeconds = 0.4f;
constexpr float kCompletionDelay = 2.8f;
constexpr float kFadeDelay = 0.25f;
constexpr float kFadeSeconds = 0.5f;

Tween FadeBackdrop(Object& backdrop, float alpha) {
  // A fade left over from an earlier theme change would pull the same alpha another way, so it is
  // ended first.
  tween::Kill(backdrop);
  return tween::Fade(backdrop, alpha, kFadeSeconds).Delay(kFadeDelay).Ease(Ease::Linear);
}

// The letter's and the lion's sizes are meant for a view that is as high as the reference, whatever its
// shape.
void FitToHeight(Object& stage) {
  const Vec2 screen = stage.Parent()->Size();
  // Dividing the size by the scale makes the stage cover its parent again. In a parent half as
  // high as the reference, the scale is 0.5 and the size is twice the parent's.
  stage.scale = Vec2::All(screen.y / kReferenceSize.y);
  stage.sizeDelta = screen / stage.scale;
}

}  // namespace

TOVIN_COMPONENT(FunTracingMode);

void FunTracingMode::Describe(Schema& schema) {
  schema.List("track", &FunTracingMode::_TrackData)
      .List("theme", &FunTracingMode::_themeSpecificDragData)
      .Field("FunTracingSO", &FunTracingMode::FunTracingSO)
      .Field("stage", &FunTracingMode::stage_)
      .Field("NewRoot", &FunTracingMode::NewRoot)
      .Field("tracer", &FunTracingMode::tracer_)
      .Field("trackLayer", &FunTracingMode::track_)
      .Field("ride", &FunTracingMode::ride_)
      .Field("lion", &FunTracingMode::lion_)
      .Handler("animationDone", &FunTracingMode::animationDone)
      .Handler("AutoNext", &FunTracingMode::AutoNext);
}

void FunTracingMode::OnCreate() {
  Instance = this;
  Self().Get<AudioSource>()->SetEnabled(ChildSettings::MusicIsOn());
  tracer_->letterComplete.Add(this, &FunTracingMode::LetterComplete);
  // From here on the ride drives the others by events: its start sets off the lion's special
  // animation, and its end brings back the buttons.
  ride_->rideStarted.Add(lion_.Get(), &VehicleLion::PlayTovinSpecialAnimation);
  ride_->rideEnded.Add(this, &FunTracingMode::EnableButtons);
}

void FunTracingMode::OnActivate() {
  Session::Location = kTracingLocation;
  BgMusicController::ChangeBackgroundMusicVolume(BgMusicController::kGameplayMusicVolume);
  CallAfter(kMusicHandOver, [] { BgMusicController::StopBackgroundMusicinOurStory(); });
  // A change of resolution leaves the screen by the same path as the close button.
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &FunTracingMode::OnBtnClose);
}

void FunTracingMode::OnFirstFrame() {
  StackManager::HideAllBG(false);
  FitToHeight(*stage_);
  backdrop_ = GetCurrentThemeData().BG;
  backdrop_->Get<FadeGroup>()->alpha = 1;
  backdrop_->SetActive(true);
  // LetterChar must have been set by now, because the walk takes its starting place from it.
  walk_ = LetterWalk::From(LetterChar);
  ChangeLetter(OnFirstLetter());
}

void FunTracingMode::OnDeactivate() {
  ResolutionDetector::OnResolutionChangedEvent.Remove(this);
  StackManager::isBackFromGamePlay = true;
  if (!StackManager::Instance() || !BgMusicController::_instance) return;  // The whole scene is going.
  StackManager::ShowGameBG(false);
  BgMusicController::stopAllGameplayAudio();
}

const TrackAndTraceData& FunTracingMode::GetTrackdata() const {
  // The table must have an entry for every theme in the order TablePosition gives; `at` throws if
  // one is missing.
  return _TrackData.at(TablePosition(ride_->_currentTheme));
}

const ThemeSpecificData& FunTracingMode::GetCurrentThemeData() const {
  return _themeSpecificDragData.at(TablePosition(ride_->_currentTheme));
}

// --- One letter ---

Routine FunTracingMode::OnFirstLetter() {
  co_await StartLoading();
  // This delay counts from the end of loading, so with the default loading time the first letter
  // is armed after about 1.3 seconds. EnableOnNext counts the same delay from the start of
  // loading.
  co_await Seconds(kFirstStrokeDelay);
  PutLetterSound();
}

Routine FunTracingMode::StartLoading() {
  track_->Clear();
  const std::optional<LetterFiles> files = LetterFiles::Load(LetterChar);
  // Without files the tracer keeps what it had, and PutLetterSound reads this flag so as not to
  // begin tracing. The routine still runs to its end, so the close handle comes back either way.
  isLoaded_ = files.has_value();
  if (files) {
    scale = LetterScale(files->layout.size);
    const auto extraPoints =
        FunTracingSO->GetPointsDataForLetter(Session::tracingLocale, LetterChar, Session::CapitalsShown());
    tracer_->Prepare(LetterPaths::Of(files->layout, extraPoints), GetTrackdata(), GetCurrentThemeData(),
                     scale);
    lion_->PrepareLetter(LetterChar, ride_->_currentTheme);
    tween::Scale(NewRoot, scale, 0.35f).Ease(Ease::OutBack);
  }
  // By default this outlasts the 0.35 seconds in which the letter springs up.
  co_await Seconds(loadingSeconds);
  if (TracingButtonBar::Instance) TracingButtonBar::Instance->ShowPrev(walk_.HasPrevious());
}

void FunTracingMode::PutLetterSound() {
  if (isLoaded_) tracer_->Begin();
  BetweenRoundsWalk::HideLion();
  if (TracingButtonBar::Instance) TracingButtonBar::Instance->ShowCloseHandle(true);
}

void FunTracingMode::LetterComplete() {
  CountTracedLetter(LetterChar);
  ride_->InitAnimation(tracer_->Letter(), GetTrackdata(), scale);
}

void FunTracingMode::EnableButtons() {
  if (TracingButtonBar::Instance && walk_.IsWithinList()) TracingButtonBar::Instance->RevealButtons();
}

// The letter is handed over by value, since LetterChar may change during the wait.
void FunTracingMode::animationDone() { Start(&FunTracingMode::TracingComplete, LetterChar); }

Routine FunTracingMode::TracingComplete(std::string letter) {
  co_await Seconds(kCompletionDelay);
  // StopLetter does not stop this routine, but it does stop the ride, and this test then keeps the
  // rabbit from coming.
  if (!ride_->IsRiding()) co_return;
  hasRabbit_ = true;
  StartRabbitDance(letter);
}

// --- From one letter to another ---

void FunTracingMode::ChangeLetter(Routine change) {
  // Two changes running together would both write LetterChar and scale NewRoot, so the old one
  // ends before the new one starts.
  change_.Stop();
  change_ = Start(std::move(change));
}

void FunTracingMode::StopLetter() {
  change_.Stop();
  tracer_->Abandon();
  ride_->StopRide();
  lion_->Settle();
  // The exchange clears the flag, so the rabbit is called off once for each dance, however often
  // StopLetter runs.
  if (std::exchange(hasRabbit_, false)) DancingRabbit::instance->rabbitRetryCalling();
  if (TracingButtonBar::Instance) TracingButtonBar::Instance->HideButtons();
}

void FunTracingMode::AutoNext() {
  // OnBtnNext reads this flag and clears it, so the next press by hand clicks again.
  isAutoBtn_Audio = true;
  OnBtnNext();
}

void FunTracingMode::OnBtnNext() {
  if (!walk_.IsWithinList()) return;
  StopLetter();
  ride_->OnNextButtonClick();
  lion_->SettovinOnNextButtonClick();
  track_->Vanish();
  // The backdrop follows the ride's theme, so this has to come after the ride has handled the
  // button.
  CrossFadeToTheme();
  if (!std::exchange(isAutoBtn_Audio, false)) ClickSound::Play();
  ChangeLetter(NextBtnExecution());
}

void FunTracingMode::CrossFadeToTheme() {
  const Ref<Object> before = std::exchange(backdrop_, GetCurrentThemeData().BG);
  // When the theme stays the same, fading would hide the very backdrop that is to be shown.
  if (before == backdrop_) return;
  // `before` is captured by value because `backdrop_` already names the new one. Delay and fade
  // take 0.75 seconds together, which fits into the second that NextBtnExecution waits.
  FadeBackdrop(*before, 0).Then(before, [before] { before->SetActive(false); });
  backdrop_->SetActive(true);
  FadeBackdrop(*backdrop_, 1);
}

Routine FunTracingMode::NextBtnExecution() {
  co_await Seconds(kNextDelay);
  if (walk_.Advance(false)) {
    co_await OnNext();
  } else {
    // Closing calls StopLetter, which stops `change_`, and that is this very routine. The call is
    // therefore put off until the routine is out of the way.
    CallAfter(0, &FunTracingMode::OnBtnClose);
  }
}

void FunTracingMode::OnBtnPrev() {
  if (!walk_.HasPrevious()) return;
  StopLetter();
  ClickSound::Play();
  // HasPrevious was checked above, so this cannot step back past the first letter.
  --walk_.nextChar;
  ChangeLetter(OnNext());
}

Routine FunTracingMode::OnNext() {
  if (TracingButtonBar::Instance) TracingButtonBar::Instance->ShowCloseHandle(false);
  BgMusicController::stopAllGameplayAudio();
  tween::Scale(NewRoot, 0, 0.2f).Ease(Ease::OutQuart);
  // The shrinking takes 0.2 seconds, so the old letter is gone before LetterChar changes and the
  // new one loads.
  co_await Seconds(kLetterOutSeconds);
  Destroy(BetweenRoundsWalk::Current());
  LetterChar = walk_.Current();
  co_await EnableOnNext();
}

// The first stroke is armed a while after loading starts, and never before it has ended.
Routine FunTracingMode::EnableOnNext() {
  const int64_t armedAt = Clock::FrameAfter(kFirstStrokeDelay);
  co_await StartLoading();
  // Loading waits 0.5 seconds by default, which leaves about 0.3 here. If loading takes longer
  // than the delay, the frame has already passed and there is nothing left to wait for.
  co_await Until([&armedAt] { return Clock::Frame() >= armedAt; });
  PutLetterSound();
}

void FunTracingMode::OnBtnRetry() {
  StopLetter();
  track_->Clear();
  ClickSound::Play();
  ChangeLetter(OnRetry());
}

Routine FunTracingMode::OnRetry() {
  co_await Seconds(kRetryDelay);
  BgMusicController::stopAllGameplayAudio();
  tween::Scale(NewRoot, 0, 0.25f);
  co_await Seconds(kLetterOutSeconds);
  // Once the walk has run past its end it has no current letter, and LetterChar keeps the one that
  // was last traced.
  if (walk_.IsWithinList()) LetterChar = walk_.Current();
  co_await StartLoading();
  co_await Seconds(kRetryStrokeDelay);
  PutLetterSound();
}

void FunTracingMode::OnBtnClose() {
  // Both tests come before StopLetter, so a refused close leaves the letter in progress untouched.
  if (StackManager::IsLeafAnimation() || !TracingButtonBar::Instance) return;
  StopLetter();
  TracingButtonBar::Instance->LeaveForChooser();
}

}  // namespace tovin
