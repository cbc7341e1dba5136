#include "garden/toys/horse_activity.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "garden/characters/character_rules.h"
#include "garden/sound/garden_sound_board.h"
#include "garden/toys/lively_toy_routines.h"

namespace tovin {
namespace {

namespace names = routines::horse;

// The rider lands beside the horse, a little in front of its feet.
constexpr float kJumpOffDrop = 40;
constexpr float kJumpOffSeconds = 0.3f;
// The horse pops back once the rider is down, and the rider then stands in front of it.
constexpr float kPopSeconds = 0.3f;
constexpr int kOrderWhilePopping = 19;
constexpr const char* kRiderFloor = "Layer1";

constexpr EventSound kSounds[] = {
    {"Hi i am Tovin", "Hi_i_am_Tovin", "Px_Hi i am Pella"},
    {"Hehehehehe _Balloon_pop", "Hehehehehe_Balloon_pop", "Px_Hehehehehe _Balloon_pop"},
};

void StopLoops() {
  if (GardenSoundBoard::Instance) GardenSoundBoard::Instance->StopAudioloop();
}

}  // namespace

TOVIN_COMPONENT(HorseActivity);

void HorseActivity::Describe(Schema& schema) {
  ToyActivity::Describe(schema);
  schema.Field("Horse", &HorseActivity::Horse);
}

void HorseActivity::OnCreate() {
  ToyActivity::OnCreate();
  _saddle = Self().Find("Saddle");
}

std::span<const ChainLink> HorseActivity::Chain() const { return names::kChain; }
std::span<const EventSound> HorseActivity::EventSounds() const { return kSounds; }

void HorseActivity::Enter(ICharacter& character) {
  SetCharacterOrder(thisActivitiesCanvasSortingOrder - 1);
  // The rider stands where the horse does, lifted onto its saddle, so that its pick-up zones lie on its body.
  Object& rider = *character.CharacterTransform();
  rider.anchoredPosition = Self().anchoredPosition + (_saddle ? _saddle->LocalPosition() : Vec2());
  rider.scale = Vec2::All(_tovinActivityScale);
  if (Horse) Horse->SetActive(false);
  PlayStep(names::kIdle);
  Say("horse_Voice", {}, 0, true);
  Say("horse_Loop", {}, 0, true);
}

bool HorseActivity::OnCompleted(std::string_view finished) {
  if (Is(finished, names::kIdleEB)) {
    PlayStep(names::kRide);
    Say("hurray_horse", "Px_hurray_horse");
  } else if (Is(finished, names::kLastRide)) {
    Character().SetRayCastStatus(false);
    StopLoops();
    const float x = CharacterObject().anchoredPosition.x;
    Hold(tween::Move(CharacterObject(), {JumpOffX(x), Self().anchoredPosition.y - kJumpOffDrop},
                     kJumpOffSeconds)
             .Ease(LineareaseType));
    PlayStep(routines::kHappyJumpingHalf);
  } else if (Is(finished, routines::kHappyJumpingHalf)) {
    ExitState();
    SetCharacterOrder(kOrderWhilePopping);
    HandBack();
    PopHorseBack();
    Character().SetRayCastStatus(true);
  } else {
    return false;
  }
  return true;
}

// The horse pops back where it stood; the rider, who landed in front of it, is drawn in front once it is up.
void HorseActivity::PopHorseBack() {
  if (!Horse) return;
  PopBack(Status::HorseActivity, Horse, 1);
  CancelCall(&HorseActivity::RiderInFront);
  CallAfter(kPopSeconds, &HorseActivity::RiderInFront);
}

// The rider stands on the deck in front of the horse, in the deck's order: at one above the horse's own it
// would be taken for a character walking behind it and drawn there.
void HorseActivity::RiderInFront() {
  // A rider picked up again meanwhile keeps the order of the carry.
  if (_character && _character->CurrentStatus() == Status::Idle) {
    SetCharacterOrder(
        std::max(thisActivitiesCanvasSortingOrder + 1, character_rules::LayerOrder(kRiderFloor)));
  }
}

void HorseActivity::ResetHorseActivity() {
  AnimCounter = 0;
  StopLoops();
  if (Horse) ReSpawnObjects(Status::HorseActivity, Horse, 1);
}

}  // namespace tovin
