#include "characters/lion/shared_lion.h"

#include "characters/lion/lion_shows.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/core/run.h"
#include "engine/scene/schema.h"
#include "localisation/ui_language.h"

namespace tovin {
namespace {

constexpr const char* kBlink = "Intro/Idle_EB";
constexpr const char* kIntroduction = "Intro/Tovin_Room_Touch/Tv_Hi_I'm_Tovin";
constexpr const char* kHi = "Intro/Tovin_Room_Touch/Tv_Hi";
constexpr const char* kWondering = "Intro/Tovin_Room_Touch/Tv_Wondering";
constexpr const char* kBubble = "Intro/Tv_Woow_Pop_Bubble";

constexpr int kPlainIdles = 3;
// When he does what in his room, counted in idles.
constexpr int kIntroductionTurn = 1;
constexpr int kWonderingTurn = 10;
constexpr int kHiTurn = 15;
constexpr int kRoomTurns = 20;

struct IdleStep {
  const char* after;
  const char* next;
  bool loop;
};
constexpr IdleStep kIdleSteps[] = {{kIntroduction, kBlink, true},
                                   {kHi, kLionIdle, true},
                                   {kWondering, kLionIdle, true},
                                   {kBlink, kWondering, false}};

Event<>& bubbleStarted = PerRun<Event<>>();

}  // namespace

TOVIN_COMPONENT(SharedLion);

Event<>& SharedLion::BubbleStarted() { return bubbleStarted; }

void SharedLion::Describe(Schema& schema) {
  Character::Describe(schema);
  schema.Field("src_audio", &SharedLion::src_audio)
      .Field("BalloonPop", &SharedLion::BalloonPop)
      .Field("letsjump", &SharedLion::letsjump)
      .Field("balloonPop", &SharedLion::balloonPop)
      .Field("Touch_Hi_iam_Tovin", &SharedLion::Touch_Hi_iam_Tovin)
      .Field("Touch_Hi", &SharedLion::Touch_Hi)
      .List("cue", &SharedLion::cues_);
}

void SharedLion::OnCreate() {
  Character::OnCreate();
  RegisterAs(Instance);
  shows_ = Self().Get<LionShows>();
  skeleton->started.Add(this, &SharedLion::OnAnimationStarted);
}

Routine SharedLion::StartJumpAnimation() { return shows_->Jump(); }
Routine SharedLion::StartPickabooAnimation() { return shows_->Peekaboo(); }
Routine SharedLion::StartBalloonReleaseAnimation() { return shows_->ReleaseBalloon(); }
Routine SharedLion::StartBrushAnimation() { return shows_->BrushTeeth(); }

void SharedLion::EndUse() {
  StopRoutines();
  src_audio->Stop();
  shows_->Reset();
  currentUse = SharedLionUse::None;
}

void SharedLion::OnAnimationStarted(const std::string& animation) {
  if (currentUse != SharedLionUse::BalloonPop || animation != kBubble) return;
  if (uiLanguage == "EN") Sound(balloonPop);
  bubbleStarted();
}

void SharedLion::OnAnimationEvent(const std::string& event) { Sound(SoundCue::Find(cues_, event)); }

void SharedLion::OnAnimationEnd(const std::string& animation) {
  const bool inRoom = currentUse == SharedLionUse::TovinTouch;
  for (const IdleStep& step : kIdleSteps) {
    if (animation != step.after) continue;
    ++TovinIdleAnimCounter;
    return skeleton->Play(step.next, step.loop);
  }
  if (animation == kLionIdle) {
    inRoom ? ContinueIdlingInRoom() : ContinueIdling();
    ++TovinIdleAnimCounter;
  } else if (inRoom && animation.starts_with(kTouchReactions)) {
    TovinIdleAnimCounter = 0;
    skeleton->Play(kLionIdle, Skeleton::kLoop);
  } else if (animation == kBubble || animation == "Intro/Tv_Look_Bubble") {
    skeleton->ClearAndPlay(kLionIdle, Skeleton::kLoop);
  } else if (animation == "Intro/How about we both jump together") {
    skeleton->Play("Intro/Tv_Lets_Jump");
    Sound(letsjump);
  }
}

void SharedLion::ContinueIdling() {
  const bool plain = TovinIdleAnimCounter < kPlainIdles;
  skeleton->Play(plain ? kLionIdle : kBlink, plain);
}

void SharedLion::ContinueIdlingInRoom() {
  if (TovinIdleAnimCounter >= kRoomTurns) TovinIdleAnimCounter = 0;
  switch (TovinIdleAnimCounter) {
    case kIntroductionTurn: Sound(Touch_Hi_iam_Tovin); return skeleton->Play(kIntroduction);
    case kWonderingTurn: return skeleton->Play(kWondering);
    case kHiTurn: Sound(Touch_Hi); return skeleton->Play(kHi);
    default: return skeleton->Play(kLionIdle, Skeleton::kLoop);
  }
}

}  // namespace tovin
