#include "characters/lion/shared_lion.h"

#include "app/settings/constants.h"
#include "characters/lion/lion_shows.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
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

}  // namespace

TOVIN_COMPONENT(ManageTovinParent);

void ManageTovinParent::Describe(Schema& schema) {
  schema.Field("src_audio", &ManageTovinParent::src_audio)
      .Field("BalloonPop", &ManageTovinParent::BalloonPop)
      .Field("letsjump", &ManageTovinParent::letsjump)
      .Field("balloonPop", &ManageTovinParent::balloonPop)
      .Field("Touch_Hi_iam_Tovin", &ManageTovinParent::Touch_Hi_iam_Tovin)
      .Field("Touch_Hi", &ManageTovinParent::Touch_Hi)
      .List("cue", &ManageTovinParent::cues_);
}

void ManageTovinParent::OnCreate() {
  if (!Instance) Instance = this;
  lion_ = Self().Get<Skeleton>();
  shows_ = Self().Get<LionShows>();
  lion_->started.Add(this, &ManageTovinParent::OnAnimationStarted);
  lion_->cued.Add(this, [this](const std::string& event, const std::string&) { OnAnimationEvent(event); });
  lion_->completed.Add(this, &ManageTovinParent::OnAnimationCompleted);
}

Routine ManageTovinParent::StartJumpAnimation() { return shows_->Jump(); }
Routine ManageTovinParent::StartPickabooAnimation() { return shows_->Peekaboo(); }
Routine ManageTovinParent::StartBalloonReleaseAnimation() { return shows_->ReleaseBalloon(); }
Routine ManageTovinParent::StartBrushAnimation() { return shows_->BrushTeeth(); }

void ManageTovinParent::PlayClip(const AudioClip& clip, float delay) {
  if (delay > 0) return CallAfter(delay, [this, clip] { PlayClip(clip); });
  if (Constants::SoundIsOn()) src_audio->PlayOneShot(clip);
}

void ManageTovinParent::EndUse() {
  CancelCalls();
  src_audio->Stop();
  shows_->Reset();
  _currentTovinState = _TovinState::None;
}

void ManageTovinParent::OnAnimationStarted(const std::string& animation) {
  if (_currentTovinState != _TovinState::BalloonPop || animation != kBubble) return;
  if (uiLanguage == "EN") PlayClip(balloonPop);
  OnBubbleStarted();
}

void ManageTovinParent::OnAnimationEvent(const std::string& event) { PlayClip(SoundCue::Find(cues_, event)); }

void ManageTovinParent::OnAnimationCompleted(const std::string& animation) {
  const bool inRoom = _currentTovinState == _TovinState::TovinTouch;
  for (const IdleStep& step : kIdleSteps) {
    if (animation != step.after) continue;
    ++TovinIdleAnimCounter;
    return lion_->Play(step.next, step.loop);
  }
  if (animation == kLionIdle) {
    inRoom ? ContinueIdlingInRoom() : ContinueIdling();
    ++TovinIdleAnimCounter;
  } else if (inRoom && animation.starts_with(kTouchReactions)) {
    TovinIdleAnimCounter = 0;
    lion_->Play(kLionIdle, Skeleton::kLoop);
  } else if (animation == kBubble || animation == "Intro/Tv_Look_Bubble") {
    lion_->ClearAndPlay(kLionIdle, Skeleton::kLoop);
  } else if (animation == "Intro/How about we both jump together") {
    lion_->Play("Intro/Tv_Lets_Jump");
    PlayClip(letsjump);
  }
}

void ManageTovinParent::ContinueIdling() {
  const bool plain = TovinIdleAnimCounter < kPlainIdles;
  lion_->Play(plain ? kLionIdle : kBlink, plain);
}

void ManageTovinParent::ContinueIdlingInRoom() {
  if (TovinIdleAnimCounter >= kRoomTurns) TovinIdleAnimCounter = 0;
  switch (TovinIdleAnimCounter) {
    case kIntroductionTurn: PlayClip(Touch_Hi_iam_Tovin); return lion_->Play(kIntroduction);
    case kWonderingTurn: return lion_->Play(kWondering);
    case kHiTurn: PlayClip(Touch_Hi); return lion_->Play(kHi);
    default: return lion_->Play(kLionIdle, Skeleton::kLoop);
  }
}

}  // namespace tovin
