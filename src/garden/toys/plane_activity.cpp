#include "garden/toys/plane_activity.h"

#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "garden/characters/character_rules.h"
#include "garden/sound/garden_sound_board.h"
#include "garden/toys/ride_toy_routines.h"

namespace tovin {

namespace {

// The plane's base is drawn small, so the character is scaled up within it: this is its size as it lands.
constexpr float kJumpScale = 5;
constexpr float kJumpSideways = 500;
constexpr float kJumpSeconds = 0.3f;
constexpr int kJumpOrder = 19;
// The plane stands over the piano: the rider jumps down onto the lawn in front of it, not onto its lid.
constexpr const char* kLandingFloor = "BGLayer";

constexpr EventSound kSounds[] = {
    {"Plane_Music", "Plane_Music", "Plane_Music", true},
    {"Play_Audio", "Plane_Music", "Plane_Music", true},
    {"wooohhhh", "wooohhhh", "Px_wooohhhh"},
    {"Tv_Laugh_3", "Tv_Laugh_3", "Px_Laugh_3"},
    {"Tovin_Jump", "Tovin_Jump", "Px_Jump"},
};

}  // namespace

TOVIN_COMPONENT(PlaneActivity);

void PlaneActivity::Describe(Schema& schema) {
  ToyActivity::Describe(schema);
  schema.Field("_springPlane", &PlaneActivity::_springPlane)
      .Field("_dummyPlane", &PlaneActivity::_dummyPlane)
      .Field("_planePosition", &PlaneActivity::_planePosition)
      .Field("_beforeJumpFromplane", &PlaneActivity::_beforeJumpFromplane)
      .Field("_planeDownMovingYValue", &PlaneActivity::_planeDownMovingYValue);
}

std::span<const EventSound> PlaneActivity::EventSounds() const { return kSounds; }

void PlaneActivity::Enter(ICharacter& character) {
  SetCharacterOrder(thisActivitiesCanvasSortingOrder + 1);
  Object& rider = *character.CharacterTransform();
  rider.SetParent(Self().Find("Base"));
  rider.anchoredPosition = _planePosition;
  rider.scale = Vec2::All(_tovinActivityScale);
  PlaneAnim_Name1 = GetActivityWithPrefix(&character, routines::plane::kFast);
  PlaneAnim_Name2 = GetActivityWithPrefix(&character, routines::plane::kSlow);
  if (_springPlane) _springPlane->SetActive(false);
  PlayStep(Random::Range(0, 2) == 0 ? routines::plane::kFast : routines::plane::kSlow);
}

bool PlaneActivity::OnCompleted(std::string_view finished) {
  if (finished == PlaneAnim_Name1 || finished == PlaneAnim_Name2) {
    Character().SetRayCastStatus(false);
    PlayStep(routines::kHappyJumpingHalf);
    Start(&PlaneActivity::SetJumpFromPlaneAnimation);
    return true;
  }
  if (Is(finished, routines::kHappyJumpingHalf)) {
    ExitState();
    Character().UpdateCharacterTimeStatus();
    PlayStep(routines::kIdle);
    Character().SetCurrentStatus(Status::Idle);
    return true;
  }
  return false;
}

Routine PlaneActivity::SetJumpFromPlaneAnimation() {
  co_await EndOfFrame();
  if (!_character || IsActivityFree) co_return;
  if (_dummyPlane) _dummyPlane->SetActive(true);
  Object& rider = CharacterObject();
  // The jump leaves at the size the friend rode at and grows to the size it lands at, rather than popping.
  rider.scale = Vec2::All(_tovinActivityScale);
  rider.anchoredPosition = _beforeJumpFromplane;
  SetCharacterOrder(kJumpOrder);
  const Vec2 landing = LandingFor(JumpOffX(_beforeJumpFromplane.x, kJumpSideways));
  Hold(tween::Scale(rider, kJumpScale, kJumpSeconds).Ease(LineareaseType));
  Hold(tween::Move(rider, landing, kJumpSeconds).Ease(LineareaseType).Then(this, &PlaneActivity::Land));
}

// Where, in the rider's place on the plane, the jump comes down: that far sideways, at the lawn's height.
Vec2 PlaneActivity::LandingFor(float sideways) const {
  const Ref<Object> base = CharacterObject().Parent();
  if (!base || !bglayer) return {sideways, _planeDownMovingYValue};
  const Vec2 world = base->ToWorld({sideways, 0});
  return base->ToLocal({world.x, bglayer->WorldPosition().y});
}

void PlaneActivity::Land() {
  if (_springPlane) _springPlane->SetActive(true);
  if (_dummyPlane) _dummyPlane->SetActive(false);
  if (!_character) return;
  SetAlternateParent(true, _character.Get());
  SetCharacterOrder(character_rules::LayerOrder(kLandingFloor));
  CharacterObject().scale = Vec2::All(character_rules::LayerScale(kLandingFloor));
  Character().SetRayCastStatus(true);
}

void PlaneActivity::ResetToy() {
  Stop(&PlaneActivity::SetJumpFromPlaneAnimation);
  ReSetPlaneActivity();
}

void PlaneActivity::ReSetPlaneActivity() {
  if (GardenSoundBoard::Instance) GardenSoundBoard::Instance->StopAudioloop();
  SetAlternateParent(true, _character.Get());
  if (_springPlane) _springPlane->SetActive(true);
  if (_dummyPlane) _dummyPlane->SetActive(false);
}

}  // namespace tovin
