/*
 * Runs a visit to the ramp as a chain of animations, each started by the completion of the one
 * before. Enter places the character and plays the first; OnCompleted counts the rides and begins
 * the hop, and a name it does not handle falls to the links in Chain. HopOff runs beside the end
 * animation and moves the character off the ramp.
 */
#include "garden/toys/skate_ramp_activity.h"

#include "engine/render/canvas.h"
#include "engine/scene/schema.h"
#include "garden/sound/garden_sound_board.h"
#include "garden/toys/ride_toy_routines.h"

namespace tovin {

namespace {

// Where on the ramp the character rides, as shares of the ramp's size from its middle.
constexpr Vec2 kOnTheRamp = {0.5f, -0.25f};
constexpr int kRides = 2;
constexpr float kBeforeHop = 0.3f;
constexpr float kHopSeconds = 0.3f;
constexpr float kLandingY = -70;
constexpr std::string_view kCheer = "Play_Audio";

}  // namespace

TOVIN_COMPONENT(SkateRampActivity);

void SkateRampActivity::Describe(Schema& schema) { ToyActivity::Describe(schema); }

std::span<const ChainLink> SkateRampActivity::Chain() const { return routines::skate::kChain; }

void SkateRampActivity::OnCreate() {
  ToyActivity::OnCreate();
  if (Self().ChildCount() == 0) return;
  // The base OnCreate has to run first, since it works out the order given to the canvas here;
  // Enter then draws the rider one above it.
  if (const Ref<Canvas> canvas = Self().Child(0).Get<Canvas>())
    canvas->sorting.order = thisActivitiesCanvasSortingOrder;
}

void SkateRampActivity::Enter(ICharacter& character) {
  SetCharacterOrder(thisActivitiesCanvasSortingOrder + 1);
  Object& rider = *character.CharacterTransform();
  if (const Ref<Object> ramp = Self().Find("SkateRamp")) {
    rider.SetParent(ramp);
    // A ramp 800 by 400 puts the rider at (400, -100).
    rider.anchoredPosition = ramp->Size() * kOnTheRamp;
  }
  AnimCounter = 0;
  PlayStep(routines::kHanging_R);
}

bool SkateRampActivity::OnCompleted(std::string_view finished) {
  if (Is(finished, routines::kHanging_R)) {
    AnimCounter = 0;
    PlayStep(routines::skate::kStart);
  } else if (Is(finished, routines::skate::kStart)) {
    ++AnimCounter;
    PlayStep(routines::skate::kRide);
  } else if (Is(finished, routines::skate::kRide) && AnimCounter < kRides) {
    // The first ride was counted when the start animation completed, so this takes the count from
    // 1 to 2 and the next completion begins the hop.
    ++AnimCounter;
    PlayStep(routines::skate::kRide);
  } else if (Is(finished, routines::skate::kRide)) {
    AnimCounter = 0;
    Start(&SkateRampActivity::HopOff);
    PlayStep(routines::skate::kEnd);
  } else if (Is(finished, routines::kHappyJumping)) {
    SetCharacterOrder(thisActivitiesCanvasSortingOrder + 2);
    // Leaving first detaches the toy, so the idle that HandBack plays is not reported here.
    ExitState();
    HandBack();
  } else {
    return false;
  }
  return true;
}

Routine SkateRampActivity::HopOff() {
  const Vec2 from = CharacterObject().anchoredPosition;
  co_await Seconds(kBeforeHop);
  // The character can be taken away during the wait, so both are checked before it is moved.
  if (!_character || IsActivityFree) co_return;
  Hold(tween::Move(CharacterObject(), Vec2(JumpOffX(from.x), kLandingY), kHopSeconds).Ease(LineareaseType));
}

void SkateRampActivity::ResetToy() { Stop(&SkateRampActivity::HopOff); }

void SkateRampActivity::OnCue(std::string_view event) {
  if (event != kCheer || !GardenSoundBoard::Instance) return;
  GardenSoundBoard::Instance->SetRandomAudioFromList(IsLion() ? "SkateRampActivity" : "Px_SkateBoardSounds",
                                                     0, CharacterName::Tovin);
}

}  // namespace tovin
