/*
 * Plays the lion's travels between rounds and his greetings on reward screens. The entry points
 * set AnimationState before they start an animation, and OnAnimationEnd uses it to pass the
 * finished animation to FollowTravel or FollowGreeting. Whose turn it is among the travel shows is
 * kept outside the lion, so a new lion carries on where the last one stopped.
 */
#include "characters/lion/transition_lion.h"

#include "app/display/resolution_detector.h"
#include "characters/lion/lion_moves.h"
#include "engine/core/run.h"
#include "engine/render/canvas.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"

namespace tovin {
namespace {

using namespace lion;

// kShowCount is the modulus for the turns, so it must stay last. A new show goes before it and
// needs its own case in TransitionScreen.
enum Show { kRun, kFan, kSkateboard, kShowCount };

constexpr std::string_view kFanOn = "Fan_On_Head_Step_1";
constexpr std::string_view kFanFlight = "Fan_On_Head_Step_2";
constexpr std::string_view kFanOff = "Fan_On_Head_Step_3";
constexpr std::string_view kSkateOn = "Skateboard_1";
constexpr std::string_view kSkateRide = "Skateboard_2";
constexpr std::string_view kSkateOff = "Skateboard_3";
constexpr int kSkateRides = 2;
constexpr float kDustDelay = 1.58f;
constexpr Vec2 kDustPlace{-1.13f, 0.28f};

// The show the next transition plays: the three take turns through the run.
int& nextShow = PerRun(0);
Event<>& tapped = PerRun<Event<>>();

}  // namespace

TOVIN_COMPONENT(TransitionLion);

Event<>& TransitionLion::Tapped() { return tapped; }

void TransitionLion::Describe(Schema& schema) {
  CornerLion::Describe(schema);
  schema.Field("TrigName", &TransitionLion::TrigName)
      .Field("Clip_FanUp", &TransitionLion::Clip_FanUp)
      .Field("Clip_Fan", &TransitionLion::Clip_Fan)
      .Field("Clip_LionFanVoice", &TransitionLion::Clip_LionFanVoice)
      .Field("Clip_LionOnSkate", &TransitionLion::Clip_LionOnSkate)
      .Field("Clip_Whistle", &TransitionLion::Clip_Whistle)
      .Handler("OnTovinClick", &TransitionLion::OnTovinClick);
}

void TransitionLion::OnCreate() {
  CornerLion::OnCreate();
  RegisterAs(instance);
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &TransitionLion::TakeStandardScale);
}

void TransitionLion::OnDeactivate() {
  // Clears the reference only if it is still his own, so a lion who has registered since then
  // stays in place.
  if (instance == this) instance = nullptr;
}

Routine TransitionLion::TransitionScreen() {
  AnimationState = State::Travelling;
  co_await Seconds(0.5f);
  const int show = nextShow;
  // Moved on before the show plays: after 0 and 1 comes 2, and then (2 + 1) % 3 = 0 starts again
  // with the run.
  nextShow = (show + 1) % kShowCount;
  switch (show) {
    case kRun:
      RunAndSkid();
      CallAfter(kDustDelay, &TransitionLion::SkidParticle);
      break;
    case kFan:
      PlayOnce(kFanOn);
      Sound(Clip_FanUp);
      Sound(Clip_Fan, 0.05f);
      break;
    case kSkateboard: PlayOnce(kSkateOn); break;
  }
}

void TransitionLion::SkidParticle() {
  // The dust is created on the lion, so kDustPlace is measured from him.
  Instantiate("Particles/prefab/dust_skid", Self())->SetLocalPosition(kDustPlace);
}

void TransitionLion::SideStepInCC() {
  AnimationState = State::Greeting;
  StepIn();
}

void TransitionLion::SideStepOutCC() {
  AnimationState = State::Greeting;
  StepOut();
}

Routine TransitionLion::ShowingAlphabets() {
  idleCount = 0;
  AnimationState = State::Greeting;
  co_await Seconds(0.2f);
  PlayOnce(kShowLetters);
}

Routine TransitionLion::GiftCollection() {
  co_await NextFrame();
  idleCount = 0;
  AnimationState = State::Greeting;
  PlayOnce(kWhistle);
  Sound(Clip_Whistle, 0.4f);
}

Routine TransitionLion::GoodJobAnimation() {
  AnimationState = State::Greeting;
  PlayOnce(kDancePose);
  // Makes this a coroutine although it has nothing to wait for, so callers can run it like the
  // other routines.
  co_return;
}

void TransitionLion::SetCanvasEnabled(bool enabled) { Self().Get<Canvas>()->SetEnabled(enabled); }

void TransitionLion::OnAnimationEnd(const std::string& finished) {
  if (AnimationState == State::Travelling) return FollowTravel(finished);
  FollowGreeting(finished);
}

// The last part of a show, kFanOff or kSkateOff, matches no branch, so nothing follows it.
void TransitionLion::FollowTravel(const std::string& finished) {
  if (finished == kFanOn) {
    PlayOnce(kFanFlight);
    Sound(Clip_LionFanVoice, 0.12f);
  } else if (finished == kFanFlight) {
    PlayOnce(kFanOff);
  } else if (finished == kSkateOn) {
    sketingcount = 1;
    PlayOnce(kSkateRide);
    Sound(Clip_LionOnSkate, 0.1f);
  } else if (finished == kSkateRide) {
    // The count starts at 1 for the ride already begun. The first end finds 1 < 2 and rides again;
    // the second finds 2 < 2 false and gets off, which makes kSkateRides rides in all.
    PlayOnce(sketingcount++ < kSkateRides ? kSkateRide : kSkateOff);
  }
}

void TransitionLion::FollowGreeting(const std::string& finished) {
  // Counts each animation that ends here, not only idles. If kPlainIdles were 2, the letters would
  // use 0 and the first idle 1; the second idle would find 2 and pass to KeepDancing.
  const bool idlesOn = idleCount++ < kPlainIdles;
  if (finished == kWhistle) {
    PlayOnce(kDancePose);
  } else if (finished == kShowLetters || (finished == kIdle && idlesOn)) {
    PlayOnce(kIdle);
  } else {
    KeepDancing(finished);
  }
}

}  // namespace tovin
