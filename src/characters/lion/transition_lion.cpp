#include "characters/lion/transition_lion.h"

#include "app/display/resolution_detector.h"
#include "app/settings/constants.h"
#include "characters/lion/lion_moves.h"
#include "engine/render/canvas.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"

namespace tovin {
namespace {

using namespace lion;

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

}  // namespace

TOVIN_COMPONENT(LionTransition);

void LionTransition::Describe(Schema& schema) {
  CornerLion::Describe(schema);
  schema.Field("TrigName", &LionTransition::TrigName)
      .Field("Clip_FanUp", &LionTransition::Clip_FanUp)
      .Field("Clip_Fan", &LionTransition::Clip_Fan)
      .Field("Clip_LionFanVoice", &LionTransition::Clip_LionFanVoice)
      .Field("Clip_LionOnSkate", &LionTransition::Clip_LionOnSkate)
      .Field("Clip_Whistle", &LionTransition::Clip_Whistle)
      .Handler("OnTovinClick", &LionTransition::OnTovinClick);
}

void LionTransition::OnCreate() {
  CornerLion::OnCreate();
  RegisterAs(instance);
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &LionTransition::TakeStandardScale);
}

void LionTransition::OnDeactivate() {
  if (instance == this) instance = nullptr;
}

Routine LionTransition::TrasactionScreen() {
  AnimationState = State::Travelling;
  co_await Seconds(0.5f);
  const int show = Constants::LionTransitionAnimationCount;
  Constants::LionTransitionAnimationCount = (show + 1) % kShowCount;
  switch (show) {
    case kRun:
      RunAndSkid();
      CallAfter(kDustDelay, &LionTransition::SkidParticle);
      break;
    case kFan:
      PlayOnce(kFanOn);
      Sound(Clip_FanUp);
      Sound(Clip_Fan, 0.05f);
      break;
    case kSkateboard: PlayOnce(kSkateOn); break;
  }
}

void LionTransition::SkidParticle() {
  Instantiate("Particles/prefab/dust_skid", Self())->SetLocalPosition(kDustPlace);
}

void LionTransition::SideStepInCC() {
  AnimationState = State::Greeting;
  StepIn();
}

void LionTransition::SideStepOutCC() {
  AnimationState = State::Greeting;
  StepOut();
}

Routine LionTransition::ShowingAlphabests() {
  idelcount = 0;
  AnimationState = State::Greeting;
  co_await Seconds(0.2f);
  PlayOnce(kShowLetters);
}

Routine LionTransition::GiftCollection() {
  co_await NextFrame();
  idelcount = 0;
  AnimationState = State::Greeting;
  PlayOnce(kWhistle);
  Sound(Clip_Whistle, 0.4f);
}

Routine LionTransition::GoodJobAnimation() {
  AnimationState = State::Greeting;
  PlayOnce(kDancePose);
  co_return;
}

void LionTransition::SetCanvasEnabled(bool enabled) { Self().Get<Canvas>()->SetEnabled(enabled); }

void LionTransition::OnAnimationEnd(const std::string& finished) {
  if (AnimationState == State::Travelling) return FollowTravel(finished);
  FollowGreeting(finished);
}

void LionTransition::FollowTravel(const std::string& finished) {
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
    PlayOnce(sketingcount++ < kSkateRides ? kSkateRide : kSkateOff);
  }
}

void LionTransition::FollowGreeting(const std::string& finished) {
  const bool idlesOn = idelcount++ < kPlainIdles;
  if (finished == kWhistle) {
    PlayOnce(kDancePose);
  } else if (finished == kShowLetters || (finished == kIdle && idlesOn)) {
    PlayOnce(kIdle);
  } else {
    KeepDancing(finished);
  }
}

}  // namespace tovin
