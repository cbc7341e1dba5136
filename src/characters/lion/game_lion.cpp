/*
 * Drives the lion beside a game as a state machine. Routines called by a game set
 * AnimationStateGamePlay and start an animation; when it ends, OnAnimationEnd uses the state to
 * choose the next. Normal runs the idle cycle, and the other states lead through a celebration
 * into the dance, return to idle or let him rest. A state set before a wait already governs
 * whatever ends during that wait. Events held for the whole run announce letter sounds,
 * instructions and dives to other code.
 */
#include "characters/lion/game_lion.h"

#include "app/audio/bg_music_controller.h"
#include "app/navigation/stack_manager.h"
#include "characters/lion/lion_moves.h"
#include "content/asset_bundle_manager.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/run.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

using namespace lion;

constexpr std::string_view kTapThePicture = "Vocal/Tv_Tap_The_Picture";
constexpr std::string_view kSayNo = "Saying_No";
constexpr std::string_view kJump = "Happy_Jumping";
constexpr std::string_view kDanceStep = "Dance_Step";
constexpr std::string_view kDanceEnd = "Dance_Reverse";
constexpr std::string_view kPopUp = "Recognize_Letter_Frog/Tv_N_Pop_Up";
constexpr std::string_view kPopDown = "Recognize_Letter_Frog/Tv_N_Pop_Down";
constexpr std::string_view kCheers[] = {"Recognize_Letter_Frog/Clapping_V2", "C_Saying_Yes", "Tv_Good_Luck"};

constexpr float kSoundDelay = 0.1f;
constexpr float kWhistleSoundDelay = 0.48f;
constexpr float kShrinkSeconds = 0.3f;

bool IsCheer(std::string_view name) { return name == kCheers[0] || name == kCheers[1] || name == kCheers[2]; }
bool IsPresenting(std::string_view name) { return name == kShowLetters || name == kTapThePicture; }

// Recognises the game by the scene: the lion's grandparent must hold an object named "FindLetter".
// With no parent or grandparent the answer is no.
bool StandsInFindLetter(const Object& lion) {
  const Ref<Object> canvas = lion.Parent() ? lion.Parent()->Parent() : nullptr;
  return canvas && canvas->Find("FindLetter");
}

// These belong to the run and not to one lion, so every GameLion raises the same events.
Event<>& letterSoundDue = PerRun<Event<>>();
Event<>& instructionDue = PerRun<Event<>>();
Event<>& wrongBlastMissed = PerRun<Event<>>();
Event<>& dives = PerRun<Event<>>();

}  // namespace

TOVIN_COMPONENT(GameLion);

Event<>& GameLion::LetterSoundDue() { return letterSoundDue; }
Event<>& GameLion::InstructionDue() { return instructionDue; }
Event<>& GameLion::WrongBlastMissed() { return wrongBlastMissed; }
Event<>& GameLion::Dives() { return dives; }

void GameLion::Describe(Schema& schema) {
  CornerLion::Describe(schema);
  schema
      .Choice("AnimationStateGamePlay", &GameLion::AnimationStateGamePlay,
              {"Normal", "MatchLetter", "TouchComplete", "Tracing", "MatchComplete", "complete", "sticker"})
      .Field("isCallFromStatusUpdate", &GameLion::isCallFromStatusUpdate)
      .Field("lionNotchScale", &GameLion::lionNotchScale)
      .Field("clip_jump", &GameLion::clip_jump)
      .Field("clip_No", &GameLion::clip_No)
      .Field("clip_Whistle", &GameLion::clip_Whistle)
      .Field("clip_clap", &GameLion::clip_clap)
      .Field("Tovin_Laugh", &GameLion::Tovin_Laugh);
}

void GameLion::OnCreate() {
  // The base connects the skeleton's signals; without it no animation would be followed by
  // another.
  CornerLion::OnCreate();
  RegisterAs(instance);
}

// Also restarts the count towards the blink. Routines that only set State::Normal keep the count,
// so their next blink can come sooner.
void GameLion::BackToNormal() {
  AnimationStateGamePlay = State::Normal;
  idleCount = 0;
}

void GameLion::Clap() {
  PlayOnce(kClap);
  Sound(clip_clap, kSoundDelay);
}

void GameLion::Whistle() {
  PlayOnce(kWhistle);
  Sound(clip_Whistle, kWhistleSoundDelay);
}

Routine GameLion::Jump(State state) {
  // The state changes at once, but the jump waits for the end of the frame and so replaces an
  // animation begun earlier in it.
  AnimationStateGamePlay = state;
  co_await EndOfFrame();
  PlayOnce(kJump);
  Sound(clip_jump, kSoundDelay);
}

// The name is taken by value because the caller's string may be gone when the wait is over.
Routine GameLion::PlayAfter(float delay, std::string animation) {
  co_await Seconds(delay);
  PlayOnce(animation);
}

Routine GameLion::WhistleAfterPause(State state) {
  // A clap or jump keeps its place, and then the state is not touched either. The test is not
  // repeated after the pause, so a clap begun within those 0.3 s gives way to the whistle.
  if (IsPlaying(kClap) || IsPlaying(kJump)) co_return;
  AnimationStateGamePlay = state;
  co_await Seconds(0.3f);
  Whistle();
}

Routine GameLion::EnterAnimation() {
  BackToNormal();
  co_await EndOfFrame();
  PlayOnce(kIdle);
}

Routine GameLion::ShowingAlphabets() {
  BackToNormal();
  PlayOnce(kShowLetters);
  co_return;
}

Routine GameLion::ShowingAlphabets_ISpyMode() {
  BackToNormal();
  co_await Seconds(0.2f);
  PlayOnce(kTapThePicture);
}

Routine GameLion::InitialAnimation_UpperLower() {
  AnimationStateGamePlay = State::Normal;
  co_await Seconds(0.8f);
  // Cleared before the event is raised, so that an animation started by a listener is not wiped
  // out.
  skeleton->Clear();
  instructionDue();
}

Routine GameLion::TovinEntry_UpperLower() {
  AnimationStateGamePlay = State::Normal;
  co_await Seconds(0.2f);
  PlayOnce("Screen_Entry");
}

Routine GameLion::Idle_UpperLower() {
  AnimationStateGamePlay = State::Normal;
  co_await Seconds(0.2f);
  PlayOnce(kIdle);
}

Routine GameLion::Idle() {
  BackToNormal();
  // He does not idle at once: the dance is wound up first, and the end of that animation leads
  // through FollowNormally to EndDance.
  PlayOnce(kDanceEnd);
  co_return;
}

Routine GameLion::WrongClick() {
  // The state stays as it is, and only under Normal does the end of this gesture lead back to
  // idle.
  co_await EndOfFrame();
  PlayOnce(kSayNo);
  Sound(clip_No, kSoundDelay);
}

Routine GameLion::Clapping() {
  // Clap, jump and whistle do not interrupt one another when letters match, but each can restart
  // itself, since it tests only for the other two.
  if (IsPlaying(kJump) || IsPlaying(kWhistle)) co_return;
  AnimationStateGamePlay = State::MatchLetter;
  Clap();
}

Routine GameLion::HappyJumping() {
  if (IsPlaying(kClap) || IsPlaying(kWhistle)) co_return;
  co_await Jump(State::MatchLetter);
}

Routine GameLion::MatchWhistle() { return WhistleAfterPause(State::MatchLetter); }

Routine GameLion::LineComplete() {
  // The count alternates the answers: 0 gives a clap and becomes 1, then 1 gives a dance step and
  // becomes 0. A call that arrives while the previous answer is current returns before the count
  // moves, so the turn is not lost.
  const bool clapsNext = animationCount == 0;
  if (clapsNext ? IsPlaying(kDanceStep) || IsPlaying(kShowLetters) : IsPlaying(kClap)) co_return;
  co_await Seconds(0.15f);
  AnimationStateGamePlay = State::Normal;
  animationCount = clapsNext ? 1 : 0;
  PlayOnce(clapsNext ? kClap : kDanceStep);
  if (clapsNext) BgMusicController::playAudio(clip_clap, SoundType::_SFX);
}

Routine GameLion::Tracing() {
  co_await EndOfFrame();
  // The old value decides: 0 claps, 1 does a dance step, 2 claps again.
  if (tracingcount++ % 2 == 1) {
    PlayOnce(kDanceStep);
  } else {
    Clap();
  }
}

Routine GameLion::playWhistle() { return WhistleAfterPause(State::Normal); }

Routine GameLion::MatchWhistleUpperLower() {
  AnimationStateGamePlay = State::Normal;
  Whistle();
  co_return;
}

Routine GameLion::MatchComplete() {
  AnimationStateGamePlay = State::MatchComplete;
  co_await Seconds(0.1f);
  PlayOnce(kDancePose);
}

Routine GameLion::MatchCompleteUpperLower() {
  // FollowNormally has no branch for the dance pose, so he does not go on to the looping dance as
  // he does after MatchComplete.
  AnimationStateGamePlay = State::Normal;
  co_await Seconds(0.1f);
  PlayOnce(kDancePose);
}

Routine GameLion::TouchHappyJumping() { return Jump(State::TouchComplete); }

Routine GameLion::Jumping() { return Jump(State::Tracing); }

Routine GameLion::OnCompleteAnimation() {
  // Gives the next completed line the clap, whichever turn was due.
  animationCount = 0;
  co_await Jumping();
}

void GameLion::PlayAnimationForRecogniseLettersMode(std::string name, float delay) {
  Start(PlayAfter(delay, std::move(name)));
}

void GameLion::SideStepIn(bool) {
  // In this state the end of a side step has no follow-up, so he starts nothing until the next
  // call.
  AnimationStateGamePlay = State::TouchComplete;
  isTovinOutSide = false;
  StepIn();
}

void GameLion::SideStepOut() {
  AnimationStateGamePlay = State::TouchComplete;
  isTovinOutSide = true;
  StepOut();
}

Routine GameLion::ExitFromScreen() {
  RunAndSkid();
  co_return;
}

// What follows a finished animation.

void GameLion::OnAnimationEnd(const std::string& finished) {
  switch (AnimationStateGamePlay) {
    case State::Normal: return FollowNormally(finished);
    case State::TouchComplete:
    case State::Tracing: return FollowCelebration(finished);
    case State::Sticker: return FollowOnStickerBoard(finished);
    case State::MatchLetter:
      // Only the three answers to a match lead back to idle; any other ending is ignored in this
      // state.
      if (finished != kWhistle && finished != kClap && finished != kJump) return;
      BackToNormal();
      return PlayOnce(kIdle);
    case State::Complete:
      if (finished == kWhistle) {
        PlayOnce(kDancePose);
        Sound(clip_Whistle, kWhistleSoundDelay);
      }
      // KeepDancing looks at the name that ended, so after a whistle it does not replace the pose
      // begun above.
      [[fallthrough]];
    case State::MatchComplete: KeepDancing(finished);
  }
}

void GameLion::FollowNormally(const std::string& finished) {
  // Runs first because it counts every ending. Branches below that set idleCount to 0 discard that
  // count, so a full round of plain idles comes before the next blink.
  FollowIdle(finished);
  if (IsPresenting(finished) || finished == kClap || finished == kDanceStep) {
    PlayOnce(kIdle);
  } else if (finished == kSayNo || finished == kPopDown) {
    idleCount = 0;
    PlayOnce(kIdle);
  } else if (finished == kDanceEnd) {
    EndDance();
  } else if (finished == kWhistle) {
    BeginDance();
  } else if (finished == kPopUp) {
    idleCount = 0;
    PlayOnce(Random::Pick(kCheers));
  } else if (IsCheer(finished)) {
    idleCount = 0;
    BeginDance();
  }
}

// Whatever has ended counts towards the blink. After that he waves to a child who has touched nothing.
void GameLion::FollowIdle(const std::string& finished) {
  // Read before the count moves. With a limit of 3, endings at counts 0, 1 and 2 replay the idle,
  // and the one that finds 3 plays the blink. The count stays at 3, so the end of the blink still
  // counts as restless and can lead to the wave.
  const bool restless = idleCount >= kPlainIdles;
  if (!restless) ++idleCount;

  if (finished == kIdle) {
    PlayOnce(restless ? kIdleBlink : kIdle);
  } else if (finished == kIdleBlink) {
    idleCount = 0;
    // A touch by the child rules out the wave: he goes back to idle, after a short pause if the
    // count had not been full.
    if (userInteracted && !restless) {
      Start(IdleAfterPause());
    } else {
      PlayOnce(restless && !userInteracted ? kIdleWave : kIdle);
    }
  } else if (finished == kIdleWave && !restless) {
    // The end of the blink set the count to 0, so a wave that followed it arrives here as not
    // restless.
    idleCount = 0;
    if (userInteracted) return PlayOnce(kIdle);
    Start(LionMotivation());
  }
}

Routine GameLion::IdleAfterPause() {
  co_await Seconds(0.5f);
  PlayOnce(kIdle);
}

// By turns: "you can do it", the letter's sound, "I believe in you", the letter's sound.
Routine GameLion::LionMotivation() {
  PlayOnce(kShowLetters);
  co_await Seconds(0.1f);
  if (tracingcount >= 3) tracingcount = 0;
  // Turn 1 says the first line, turn 3 the second, and turns 2 and 4 ask for the letter's sound.
  // Those even turns pass in silence unless "GamePlay" is the top screen.
  if (++tracingwordCount % 2 == 1) {
    const char* line = ++LionMotivationCount % 2 == 1 ? "you_can_do_it" : "i_believe_in_you";
    BgMusicController::playAudio(AssetBundleManager::LoadAudioFromAssetBundle(line, ""),
                                 SoundType::_Motivation);
  } else if (StackManager::GetPeekScreenName() == "GamePlay") {
    letterSoundDue();
  }
}

void GameLion::FollowCelebration(const std::string& finished) {
  // In find the letter he takes a breath between the jump and the whistle.
  const bool pauses = StandsInFindLetter(Self());
  // The usual chain is jump, whistle, dance pose, then the loop. With the pause it is jump, idle,
  // whistle, so there it is the end of the idle that sets off the whistle.
  if (pauses && finished == kJump) {
    PlayOnce(kIdle);
  } else if (finished == (pauses ? kIdle : kJump)) {
    Whistle();
  } else if (finished == kWhistle) {
    PlayOnce(kDancePose);
  } else {
    KeepDancing(finished);
  }
}

void GameLion::FollowOnStickerBoard(const std::string& finished) {
  if (finished == kClap) {
    // This also leaves the sticker state, so the dance goes on under Complete.
    BeginDance();
  } else if (idleCount <= 1 && (IsPresenting(finished) || finished == kIdle)) {
    // This method never changes idleCount, so the value it finds decides: 0 or 1 keeps the plain
    // idle going, and a higher one gives a blink, after which nothing follows here.
    PlayOnce(kIdle);
  } else if (finished == kIdle) {
    PlayOnce(kIdleBlink);
  }
}

void GameLion::BeginDance() {
  // Under Complete the end of the pose leads into the dance loop, which then repeats until a call
  // changes the state or the animation.
  AnimationStateGamePlay = State::Complete;
  PlayOnce(kDancePose);
}

void GameLion::EndDance() {
  // A dive makes him vanish, so it happens only if someone is listening; otherwise he stays and
  // idles.
  if (!dives.HasListeners()) return PlayOnce(kIdle);
  PlayOnce(kPopDown);
  dives();
  // The shrinking starts after 0.3 s and ends at 0.6 s, which leaves the start of the pop down
  // visible at full size.
  tween::Scale(this, 0, kShrinkSeconds).Delay(kShrinkSeconds);
}

}  // namespace tovin
