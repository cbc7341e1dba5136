#include "garden/toys/horse_activity.h"

#include "engine/scene/schema.h"
#include "garden/effects/spawn_particle_control.h"
#include "garden/sound/audio_control_new_cc.h"
#include "garden/toys/toys_b_routines.h"

namespace tovin {
namespace {

namespace names = routines::horse;

// The rider lands beside the horse, a little in front of its feet.
constexpr float kJumpOffDrop = 40;
constexpr float kJumpOffSeconds = 0.3f;
// The horse pops back once the rider is down, and the rider then stands in front of it.
constexpr float kPopSeconds = 0.3f;
constexpr int kOrderWhilePopping = 19;

constexpr EventSound kSounds[] = {
    {"Hi i am Tovin", "Hi_i_am_Tovin", "Px_Hi i am Pella"},
    {"Hehehehehe _Balloon_pop", "Hehehehehe_Balloon_pop", "Px_Hehehehehe _Balloon_pop"},
};

void StopLoops() {
  if (AudioControlNewCC::Instance) AudioControlNewCC::Instance->StopAudioloop();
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
    Hold(tween::Move(CharacterObject(), {JumpOffX(x), Self().anchoredPosition.y - kJumpOffDrop}, kJumpOffSeconds)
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

void HorseActivity::PopHorseBack() {
  if (!Horse) return;
  if (SpawnPartilcleControl::Instance) {
    SpawnPartilcleControl::Instance->OnActivityStart(Status::HorseActivity, Horse, false);
  }
  Say("Ball_Appear_1");
  Horse->scale = {0, 0};
  Horse->SetActive(true);
  tween::Scale(Horse, 1, kPopSeconds).Ease(LineareaseType).Then(this, [this] {
    // A rider picked up again meanwhile keeps the order of the carry.
    if (_character && _character->CurrentStatus() == Status::Idle) {
      SetCharacterOrder(thisActivitiesCanvasSortingOrder + 1);
    }
  });
}

void HorseActivity::ResetHorseActivity() {
  AnimCounter = 0;
  StopLoops();
  if (Horse) ReSpawnObjects(Status::HorseActivity, Horse, 1);
}

}  // namespace tovin
