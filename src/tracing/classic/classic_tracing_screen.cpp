/*
 * Runs the round of each letter: load it, let it be traced, celebrate, then move on, go back or
 * repeat. LoadLetter shuts touch off and PutLetterSound opens it again, and between letters
 * isNextPressed holds back Next, Retry and Prev. The first letter and a retry reach PutLetterSound
 * through StartLoading. Next and Prev go through OnNext instead, which hands over to
 * BetweenRoundsWalk and relies on EnableOnNext being called to finish the job.
 */
#include "tracing/classic/classic_tracing_screen.h"

#include <algorithm>

#include "app/audio/bg_music_controller.h"
#include "app/audio/click_sound.h"
#include "app/navigation/curtain.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "characters/lion/game_lion.h"
#include "characters/rabbit/dancing_rabbit.h"
#include "characters/rabbit/seesaw_rabbit.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "games/common/props.h"
#include "home/flow/between_rounds_walk.h"
#include "rewards/certificates/certificate_unlock_popup.h"
#include "tracing/classic/board/letter_board.h"
#include "tracing/classic/board/riders.h"
#include "tracing/classic/letter_celebration.h"
#include "tracing/classic/stroke_engine.h"

namespace tovin {
namespace {

constexpr int kTracingLocation = 0;
constexpr float kLoadSeconds = 0.5f;
constexpr float kFirstLetterPause = 0.8f;
constexpr float kRetryPause = 0.5f;
constexpr float kSlideInPause = 2.5f;
constexpr float kPressSeconds = 0.3f;
constexpr float kNextShrinkSeconds = 0.2f;
constexpr float kRetryShrinkSeconds = 0.25f;
constexpr float kEmptyBoardSeconds = 0.4f;
constexpr float kRabbitLeaveDelay = 1.6f;
constexpr float kLionLeaveDelay = 0.5f;

}  // namespace

TOVIN_COMPONENT(ClassicTracingScreen);

void ClassicTracingScreen::Describe(Schema& schema) {
  schema.Field("board", &ClassicTracingScreen::board)
      .Field("engine", &ClassicTracingScreen::engine)
      .Field("celebration", &ClassicTracingScreen::celebration)
      .Field("riders", &ClassicTracingScreen::riders)
      .Handler("LionActiveTrue", &ClassicTracingScreen::LionActiveTrue);
}

void ClassicTracingScreen::OnCreate() {
  engine->letterTouched.Add(this, &ClassicTracingScreen::OnLetterTouched);
  engine->strokeDone.Add(this, [this](int stroke, int strokeCount) {
    celebration->LineCompleteProcess(LetterChar, stroke, strokeCount);
  });
  engine->letterDone.Add(this, &ClassicTracingScreen::OnLetterDone);
  celebration->waitedLongEnough.Add(this, &ClassicTracingScreen::AutoNext);
  GameLion::LetterSoundDue().Add(this, &ClassicTracingScreen::LetterSoundPlay);
  // A frame later, when the stage has taken its new scale.
  ResolutionDetector::OnResolutionChangedEvent.Add(
      this, [this](Vec2) { CallAfter(0, &ClassicTracingScreen::OnResolutionChanged); });
}

void ClassicTracingScreen::OnActivate() {
  Session::Location = kTracingLocation;
  // While a walk between rounds is under way, the background is left as it is.
  if (!BetweenRoundsWalk::Current()) StackManager::ShowGameBG(true);
  BgMusicController::ChangeBackgroundMusicVolume(BgMusicController::kGameplayMusicVolume);
}

void ClassicTracingScreen::OnFirstFrame() {
  // AutoNext and WaitUnderCertificate compare the top of the stack with this screen, so it has to
  // be on the stack.
  if (!StackManager::Holds(Self())) StackManager::Push(Self());
  walk_ = LetterWalk::From(LetterChar);
  Next_Lion();
  Start(&ClassicTracingScreen::StartLoading, kFirstLetterPause);
}

void ClassicTracingScreen::OnDeactivate() {
  if (!StackManager::Instance()) return;
  StackManager::ShowGameBG(false);
  BgMusicController::stopAllGameplayAudio();
  StackManager::isBackFromGamePlay = true;
}

void ClassicTracingScreen::OnResolutionChanged() {
  PlaceLion(Lion);
  board->Fit();
}

Routine ClassicTracingScreen::StartLoading(float pause) {
  LoadLetter();
  // Touch stays off for the whole wait: 1.3 seconds for the first letter, 1 second for a retry.
  co_await Seconds(kLoadSeconds + pause);
  PutLetterSound();
}

void ClassicTracingScreen::LoadLetter() {
  Session::isTouchAvailable = false;
  RemoveWinConfetti(Self());
  board->Load(LetterChar);
  clips_ = LetterClips::Of(LetterChar);
  TracingButtonBar::Instance->ShowPrev(walk_.HasPrevious());
}

// The one place where a letter opens for play and the buttons come back to life. It uses Lion
// unchecked, so Next_Lion must have run since the last lion was destroyed.
void ClassicTracingScreen::PutLetterSound() {
  engine->StartLetter();
  isNextPressed = false;
  Session::isTouchAvailable = true;
  LetterSoundPlay();
  Start(Lion->Get<GameLion>()->ShowingAlphabets());
  SeesawRabbit::instance->DrawLineBottomEntry(LetterChar);
  BetweenRoundsWalk::HideLion();
  TracingButtonBar::Instance->ShowCloseHandle(true);
}

void ClassicTracingScreen::Next_Lion() {
  Destroy(Lion);
  Lion = CreateLion(Self());
  LionActiveTrue();
}

void ClassicTracingScreen::LionActiveTrue() {
  if (Lion) Lion->SetActive(true);
}

Routine ClassicTracingScreen::EnableOnNext() {
  Destroy(Lion);
  // The screen has no lion during this wait, so code that can run meanwhile has to check for one.
  co_await Seconds(kSlideInPause);
  Next_Lion();
  PutLetterSound();
}

void ClassicTracingScreen::LetterSoundPlay() {
  PlayVoice(clips_.letter);
  nameSaidAt_ = Clock::Now() + clips_.letter.Length();
}

// A child who starts at once, or holds the key down, would have the sound said over the letter's name.
void ClassicTracingScreen::OnLetterTouched() {
  if (ChildSettings::phonicsLetter != 0 || !clips_.phonic) return;
  // If the name ends at 12.0 on the clock, a touch at 11.2 waits 0.8 seconds, and a touch at 13
  // waits none.
  const float wait = static_cast<float>(std::max(0.0, nameSaidAt_ - Clock::Now()));
  CallAfter(wait, [this] {
    // Checked when the wait is over, as the letter may have been put away in the meantime.
    if (!isNextPressed) PlayVoice(clips_.phonic);
  });
}

void ClassicTracingScreen::OnLetterDone() {
  // In English the letter's own clip is left empty, and the dance then skips it. With no words the
  // last clip stays empty as well, and the "is for" is skipped too.
  LetterPhrase phrase{Session::tracingLocale == "EN" ? AudioClip() : clips_.letter, clips_.isFor, {}};
  if (!clips_.words.empty()) {
    // A capital gets the first word each time, any other letter a random one.
    phrase.word = TracedCase() == LetterCase::Capital ? clips_.words.front() : Random::Pick(clips_.words);
  }
  celebration->Start(&LetterCelebration::LetterComplete, LetterChar, phrase, walk_.IsWithinList());
}

void ClassicTracingScreen::AutoNext() {
  // Does nothing while something else lies on top; the letter then goes on dancing and asks again
  // after more rests.
  if (StackManager::Peek() == &Self()) Next(false);
}

void ClassicTracingScreen::Next(bool clicks) {
  if (isNextPressed) return;
  celebration->idlTime = 0;
  if (CertificateUnlockPopup::ShowIfDue()) {
    // Leaves before PutLetterAway, so isNextPressed is still false and the popup's own press of
    // Next can get through.
    Start(&ClassicTracingScreen::WaitUnderCertificate);
    return;
  }
  if (!walk_.IsWithinList()) return;
  DancingRabbit::instance->rabbitNextCalling(kRabbitLeaveDelay);
  if (clicks) ClickSound::Play();
  PutLetterAway();
  Start(&ClassicTracingScreen::NextBtnExecution);
}

// The popup presses Next as it closes, unless the back key dismisses it.
Routine ClassicTracingScreen::WaitUnderCertificate() {
  TracingButtonBar::Instance->ShowCloseHandle(false);
  co_await Seconds(kPressSeconds);
  co_await Until([this] { return StackManager::Peek() == &Self(); });
  // If Next was pressed meanwhile, the letter is on its way out and the handle stays hidden until
  // PutLetterSound shows it for the next one.
  if (!isNextPressed) TracingButtonBar::Instance->ShowCloseHandle(true);
}

void ClassicTracingScreen::OnBtnRetry() {
  if (isNextPressed) return;
  DancingRabbit::instance->rabbitRetryCalling();
  ClickSound::Play();
  PutLetterAway();
  Start(&ClassicTracingScreen::OnRetry);
}

void ClassicTracingScreen::OnBtnPrev() {
  if (isNextPressed || !walk_.HasPrevious()) return;
  SeesawRabbit::instance->RabbitGoesDown();
  if (DancingRabbit::instance->pellaisDancing) DancingRabbit::instance->rabbitRetryCalling();
  ClickSound::Play();
  PutLetterAway();
  // Steps the walk back first, because OnNext loads whatever letter is current. NextBtnExecution
  // is passed by, as it would advance the walk again.
  --walk_.nextChar;
  Start(&ClassicTracingScreen::OnNext);
}

void ClassicTracingScreen::PutLetterAway() {
  // Set before anything else is taken down, so that a second press finds the buttons dead. Next,
  // Retry, Prev and Close all come through here, Close even when the flag is already set.
  isNextPressed = true;
  engine->StopTracing();
  celebration->stopanimation();
  TracingButtonBar::Instance->HideButtons();
  if (const Ref<GameLion> lion = Lion ? Lion->Get<GameLion>() : nullptr) {
    lion->userInteracted = false;
    Start(lion->Idle());
  }
}

Routine ClassicTracingScreen::NextBtnExecution() {
  co_await Seconds(kPressSeconds);
  // When the walk has no further letter, the screen closes as if the child had pressed Close.
  if (walk_.Advance(IsTeachModeOn())) {
    co_await OnNext();
  } else {
    OnBtnClose();
  }
}

Routine ClassicTracingScreen::OnNext() {
  riders->CountLetter();
  TracingButtonBar::Instance->ShowCloseHandle(false);
  BgMusicController::stopAllGameplayAudio();
  // LetterChar still names the old letter here, so the board is told of the coming one from the
  // walk.
  board->Expect(walk_.Current());
  tween::Scale(board->Surface(), 0, kNextShrinkSeconds).Ease(Ease::OutQuart);
  // Outlasts the shrink of 0.2 seconds, leaving the board empty for another 0.2.
  co_await Seconds(kEmptyBoardSeconds);
  BetweenRoundsWalk::Spawn();
  co_await NextFrame();  // It has hidden the screen by now, and will call EnableOnNext.
  LetterChar = walk_.Current();
  LoadLetter();
}

Routine ClassicTracingScreen::OnRetry() {
  co_await Seconds(kPressSeconds);
  riders->CountLetter();
  BgMusicController::stopAllGameplayAudio();
  if (walk_.IsWithinList()) LetterChar = walk_.Current();
  board->Expect(LetterChar);
  tween::Scale(board->Surface(), 0, kRetryShrinkSeconds);
  co_await Seconds(kEmptyBoardSeconds);
  // No walk comes between here, so nothing will call EnableOnNext and the letter has to be opened
  // by StartLoading.
  co_await StartLoading(kRetryPause);
}

void ClassicTracingScreen::OnBtnClose() {
  if (Curtain::IsShowing() || !TracingButtonBar::Instance) return;
  PutLetterAway();
  RemoveWinConfetti(Self());
  CallAfter(kLionLeaveDelay, [this] { Destroy(Lion); });
  TracingButtonBar::Instance->LeaveForChooser();
  StackManager::ShowGameBG(true);
  // Ends a load that is still waiting, which would otherwise open a letter on a screen that is
  // being left.
  StopRoutines();
}

}  // namespace tovin
