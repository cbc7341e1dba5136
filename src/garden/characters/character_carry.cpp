// A garden character picked up, carried about the garden, which scrolls under it at the view's edges, and let
// go or flung.
#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "garden/characters/character_drag_control.h"
#include "garden/characters/character_rules.h"
#include "garden/characters/collider_cover.h"
#include "garden/characters/drag_activity.h"
#include "garden/effects/spawn_particle_control.h"
#include "garden/sound/garden_sound_board.h"

namespace tovin {

namespace rules = character_rules;

namespace {

constexpr std::string_view kFaceZone = "Face_Midle";
constexpr float kSideMargin = 1, kTopMargin = 3.8f;  // World units inside the view while carried.
constexpr float kScrollRightEdge = 1.2f, kScrollLeftEdge = 1.5f;
constexpr float kStillStep = 2;  // Local units between drag steps.
constexpr float kBoardFrom = 5000, kBoardTo = 5600;

bool IsPickUpZone(const Ref<Object>& hit) {
  return hit && (hit->name == "Tummy" || hit->name == kFaceZone || hit->name == "Image1");
}

float Now() { return static_cast<float>(Clock::Now()); }

}  // namespace

void CharacterDragControl::OnPointerDown(const PointerEvent& data) {
  if (RidesTheCar() || !IsPickUpZone(data.hit)) return;
  if (dragFinger_ != PointerEvent::kHover && dragFinger_ != data.fingerId) return;
  // A touch leaves a character in flight to fly on and land: only a drag takes it out of the air.
  if (!_isthrown) {
    SetLayerTriggers(true);
    if (rb) rb->gravityScale = 0;
  }
  TummyorFace = data.hit;
  SetContentTakesPresses(false);
  Startpos = Self().WorldPosition();
  offset = Self().WorldPosition() - data.world;
  Self().SetWorldPosition(data.world + offset);
  pointerposition = data.world;
  pressAccepted_ = true;
}

void CharacterDragControl::OnBeginDrag(const PointerEvent& data) {
  if (!canDrag_ || RidesTheCar() || !pressAccepted_ || _isDragging) return;
  dragFinger_ = data.fingerId;
  settle_.Kill();
  // Caught in the air, it is held: what is left of its flight would carry it off while the finger rests.
  if (rb) {
    rb->gravityScale = 0;
    rb->velocity = {};
  }
  _isDragging = true;
  characterTriggerStatus_(CharacterEventArgs{this, 1});
  setCharacterBeginDragStatus_(&Self());
  if (characterStatus_ == Status::BalloonActivity && SpawnParticleControl::Instance) {
    SpawnParticleControl::Instance->BalloonRide().PopTheRest();
  }
  if (!HandHintDone()) EndHandHintForGood();
  SetGardenScrolling(false);
  SetWallsEnabled(false);
  _isthrown = false;
  _startTime = Now();
  if (GardenSoundBoard::Instance) {
    GardenSoundBoard::Instance->SetSpecificAudio(std::string(traits_.pickUpClip), 0, CharacterName::Tovin);
    GardenSoundBoard::Instance->SetRandomAudioFromList(std::string(traits_.pickUpList), 0,
                                                       CharacterName::Tovin);
  }
  SetRayCastStatus(false);
  SetCanvasOrder(rules::LayerOrder("Drag"));
  const Status hold =
      TummyorFace && TummyorFace->name == kFaceZone ? Status::FaceDragActivity : Status::TummyDragActivity;
  characterStatus_ = hold;
  dragActivity_->_currentrayCastObjName = TummyorFace ? TummyorFace->name : std::string();
  dragActivity_->EnterState(*this);
  // The toy that let the character go may have given it a status of its own.
  characterStatus_ = hold;
  MovePosition = Self().LocalPosition();
  SetAlternateParent(false);
  SetLayerTriggers(true);
}

void CharacterDragControl::OnDrag(const PointerEvent& data) {
  if (!canDrag_ || RidesTheCar() || !_isDragging || data.fingerId != dragFinger_) return;
  if (traits_.honoursInputLock && !InputAllowed()) return;
  if (rb) rb->gravityScale = 0;
  pointerposition = data.world;
  const Vec2 local = Self().LocalPosition();
  if (Distance(local, MovePosition) < kStillStep) Startpos = Self().WorldPosition();
  MovePosition = local;
  const Vec2 bottomLeft = _viewportworldCorners[0], topRight = _viewportworldCorners[2];
  Vec2 target = data.world + offset;
  target.x = std::clamp(target.x, bottomLeft.x + kSideMargin,
                        std::max(bottomLeft.x + kSideMargin, topRight.x - kSideMargin));
  target.y = std::max(bottomLeft.y, std::min(target.y, topRight.y - kTopMargin));
  SetCharacterWithinBounds(target, *this);
}

void CharacterDragControl::HandleBackGroundScroll() {
  if (!_isDragging || !_Content) return;
  const float x = Self().WorldPosition().x;
  float direction = 0;
  if (x >= _viewportworldCorners[2].x - kScrollRightEdge) {
    direction = 1;
  } else if (x < _viewportworldCorners[0].x + kScrollLeftEdge) {
    direction = -1;
  }
  if (direction == 0) return;
  const Vec2 content = _Content->WorldPosition();
  _Content->SetWorldPosition({content.x - direction * ScrollSpeed * Clock::kStep, content.y});
}

void CharacterDragControl::OnPointerUp(const PointerEvent& data) {
  // A plain tap gives the garden its touches back too, not only the end of a drag.
  SetContentTakesPresses(true);
  if (data.fingerId == dragFinger_ || !_isDragging) pressAccepted_ = false;
  if (!canDrag_ || RidesTheCar() || !_isDragging || data.fingerId != dragFinger_) return;
  characterTriggerStatus_(CharacterEventArgs{this, 0});
  SetGardenScrolling(true);
  pointerposition = data.world;
  SetWallsEnabled(true);
  if (!PerformingFlag()) SetAlternateParent(true);
  if (const Ref<Object> toy = toyPulse_.toy) {
    const Ref<Collider> collider = toy->Get<Collider>();
    if (!collider) return;
    if (Covers(*collider, pointerposition)) {
      TovinisThrown = false;
      SetSpecificAnimationOfTovin(toy);
      toyPulse_.shown = false;
      SetRayCastStatus(true);
      return;
    }
    toyPulse_.End(toy);
  }
  TovinisThrown = true;
}

void CharacterDragControl::OnEndDrag(const PointerEvent& data) {
  if (!_isDragging || data.fingerId != dragFinger_) return;
  // The drag is over whatever follows, also for a drop that has just put the character in the car.
  _isDragging = false;
  dragFinger_ = PointerEvent::kHover;
  SetContentTakesPresses(true);
  if (rb) rb->velocity = {};
  if (!canDrag_ || RidesTheCar()) return;
  if (TovinisThrown) characterTriggerStatus_(CharacterEventArgs{this, 0});
  const float seconds = std::max(Now() - _startTime, Clock::kStep);
  const Vec2 moved = Self().WorldPosition() - Startpos;
  const Vec2 velocity = moved / seconds;
  _anglerRad = std::atan2(moved.y, moved.x);
  const float speed =
      rules::ThrowSpeed(velocity.Length(), Self().WorldPosition().y > HeightOf(_layer4RectTransform));
  _newVelocity = Vec2(std::cos(_anglerRad), std::sin(_anglerRad)) * speed;
  if (!TovinisThrown) return;
  TovinisThrown = false;
  _isthrown = true;
  // What lies under the finger where it was lifted: the board lets the character fall to the lawn.
  const bool ignoreFloors = CheckItsIgnoreBoard(data.hit ? data.hit : HitObjectAt(data.position));
  if (moved.Length() > rules::kFlingDistance) {
    if (rb) {
      rb->gravityScale = kThrowGravity;
      rb->velocity = _newVelocity;
    }
    SetColliders(ignoreFloors);
  } else {
    if (rb) rb->gravityScale = 0;
    SetTovinAccordingToLayer(ignoreFloors);
  }
}

bool CharacterDragControl::CheckItsIgnoreBoard(const Ref<Object>& RaycastObject) const {
  if (RaycastObject) return RaycastObject->name == "_texturePainter" || RaycastObject->name == "DrawingBoard";
  const float x = Self().anchoredPosition.x;
  return x >= kBoardFrom && x <= kBoardTo;
}

}  // namespace tovin
