/*
 * Runs the balloon ride as a series of animation steps, where the end of one step decides the
 * next. Enter hangs the character on the stand; OnCompleted then begins the ride with the effects
 * controller, keeps the waiting loop going while ropes are left, and finally hands the character
 * back. The controller's rope count is the shared state, and RideWaits is the signal sent at each
 * turn of the loop.
 */
#include "garden/toys/balloon_activity.h"

#include "engine/scene/schema.h"
#include "garden/effects/spawn_particle_control.h"
#include "garden/toys/play_toy_routines.h"

namespace tovin {

namespace {

// The waiting loop goes on while fewer ropes than this are empty.
constexpr int kRopes = 6;
constexpr float kLaughDelay = 2.5f;

// The second and third names are requests, so they must be spelled as in the sound table: the
// lion's has no space before "_Balloon_pop", the rabbit's does.
constexpr EventSound kSounds[] = {
    {"Blink", "Blink", "", true},
    {"Hehehehehe _Balloon_pop", "Hehehehehe_Balloon_pop", "Px_Hehehehehe _Balloon_pop"},
    {"Ohh2", "Ohh2", "Px_Ohh2"},
    {"Pin power touch Object", "Pin_power_touch_Object", "", true},
    {"Pin_Power_Apper", "Pin_Power_Apper", "", true},
    {"Yahhhh1", "Yahhhh1", "Px_Yahhhh1"},
};

Event<>& rideWaits = PerRun<Event<>>();

}  // namespace

TOVIN_COMPONENT(BalloonActivity);
TOVIN_COMPONENT_FORMERLY(BalloonActivity, BallonActivity);

Event<>& BalloonActivity::RideWaits() { return rideWaits; }

void BalloonActivity::Describe(Schema& schema) {
  ToyActivity::Describe(schema);
  schema.Field("BalloonStandPos", &BalloonActivity::BalloonStandPos);
}

std::span<const ChainLink> BalloonActivity::Chain() const { return routines::balloons::kChain; }
std::span<const EventSound> BalloonActivity::EventSounds() const { return kSounds; }

// Without a BalloonStandPos the rider keeps its current anchored position.
void BalloonActivity::Enter(ICharacter& character) {
  SetCharacterOrder(thisActivitiesCanvasSortingOrder - 1);
  Object& rider = *character.CharacterTransform();
  rider.SetParent(Self());
  if (BalloonStandPos) rider.anchoredPosition = BalloonStandPos->anchoredPosition;
  rider.scale = Vec2::All(_tovinActivityScale);
  PlayStep(routines::kHanging_R);
}

bool BalloonActivity::OnCompleted(std::string_view finished) {
  namespace balloons = routines::balloons;
  if (Is(finished, balloons::kLook)) {
    PlayStep(balloons::kPinOut);
    Say("Wobble_toy_Tovin_Laugh", {}, kLaughDelay);
    if (SpawnParticleControl::Instance) SpawnParticleControl::Instance->BalloonRide().BeginRide();
    return true;
  }
  if (Is(finished, routines::kHappyJumping)) {
    ExitState();
    SetCharacterOrder(thisActivitiesCanvasSortingOrder + 1);
    HandBack();
    return true;
  }
  for (const ChainLink& link : balloons::kWaiting) {
    if (!Is(finished, link.finished)) continue;
    const bool ropesLeft =
        SpawnParticleControl::Instance && SpawnParticleControl::Instance->BalloonRide().RopeCount < kRopes;
    // With RopeCount at 5 the loop goes on; at 6, or without a controller, no further step is
    // played. The step still counts as handled, so true is returned either way.
    if (ropesLeft) {
      PlayStep(link.next);
      if (rideWaits.HasListeners()) rideWaits();
    }
    return true;
  }
  return false;
}

}  // namespace tovin
