// A garden character and the toys: the toy under the finger, the drop onto it, and the jump off the balloons.
#include "engine/render/camera.h"
#include "garden/characters/character_drag_control.h"
#include "garden/characters/character_rules.h"
#include "garden/characters/collider_cover.h"
#include "garden/characters/drag_activity.h"
#include "garden/effects/spawn_particle_control.h"
#include "garden/screen/back_ground_moving.h"

namespace tovin {

namespace rules = character_rules;

namespace {

// Rides get their own treatment on a drop: the content is centred on them instead of their being
// snapped to a screen edge.
bool IsRide(std::string_view toy) { return toy == "Car" || toy == "Scooter"; }

}  // namespace

bool CharacterDragControl::IsToy(const Ref<Collider>& collider) const {
  // An object that is itself a character does not count as a toy, even if it carries an activity.
  return collider && collider->isTrigger && collider->Self().Pointer<IGardenActivities>() &&
         !collider->Self().Pointer<ICharacter>();
}

// One toy pulses at a time. Where two lie under the finger, the one whose middle is nearer to it is taken,
// and the other rests again.
bool CharacterDragControl::IsFreeToyUnderFinger(const Ref<Collider>& collider) {
  // IsToy must come first: it proves that the collider and its activity exist before the later
  // terms use them.
  if (!IsToy(collider) || !_isDragging || !Covers(*collider, pointerposition) ||
      !collider->Self().Pointer<IGardenActivities>()->IsactivityFree()) {
    return false;
  }
  const Ref<Object> toy = &collider->Self();
  if (!toyPulse_.toy || toyPulse_.toy == toy) return true;
  const auto distance = [this](const Object& each) {
    return Distance(each.WorldBounds().Centre(), pointerposition);
  };
  // A tie keeps the toy that already pulses, so two equally near toys do not swap on every
  // contact. At 1.5 units, it gives way to one at 1.2.
  if (distance(*toy) >= distance(*toyPulse_.toy)) return false;
  // The test has a side effect: the old toy is put to rest here, and the caller is expected to
  // Take the new one.
  toyPulse_.Drop(toyPulse_.toy);
  return true;
}

void CharacterDragControl::OnTriggerEnter(const Contact& contact) {
  if (!IsFreeToyUnderFinger(contact.other)) return;
  toyPulse_.Take(&contact.other->Self());
}

void CharacterDragControl::OnTriggerStay(const Contact& contact) {
  const Ref<Collider> other = contact.other;
  if (!other) return;
  // Runs for every contact, toy or not, since the order rules go by name and return nothing for
  // names they do not know.
  SortAgainst(other, false);
  // The character's collider may still touch a toy that the finger has left, so the pulse is
  // judged by the finger and not by the contact.
  if (IsToy(other) && toyPulse_.collider && !Covers(*toyPulse_.collider, pointerposition)) {
    toyPulse_.Drop(toyPulse_.toy);
    toyPulse_.shown = false;
  }
  if (IsFreeToyUnderFinger(other)) {
    toyPulse_.Take(&other->Self());
    toyPulse_.collider = other;
  }
}

void CharacterDragControl::OnTriggerExit(const Contact& contact) {
  const Ref<Collider> other = contact.other;
  if (!other) return;
  SortAgainst(other, true);
  // Leaving a neighbouring toy must not stop the pulse of another.
  if (IsToy(other) && toyPulse_.shown && toyPulse_.toy == &other->Self()) {
    toyPulse_.Drop(&other->Self());
    toyPulse_.shown = false;
  }
}

void CharacterDragControl::SortAgainst(const Ref<Collider>& collider, bool leaving) {
  const std::string& toy = collider->Self().name;
  // Both rules look at the current order: meeting "Horse" at 16 gives 12, and leaving it at 12
  // gives 16 back. Performing matters only on the way in.
  const auto order = leaving ? rules::OrderLeaving(toy, CanvasOrder(), traits_)
                             : rules::OrderOverlapping(toy, CanvasOrder(), PerformingFlag(), traits_);
  if (order) SetCanvasOrder(*order);
}

void CharacterDragControl::SetSpecificAnimationOfTovin(Ref<Object> toy) {
  toyPulse_.End(toy);
  // Without a parent view the width keeps its earlier value.
  if (const Ref<Object> view = _Content ? _Content->Parent() : nullptr) WidthofViewport = view->Size().x;
  if (IsRide(toy->name) && _Content) {
    // Brings the ride to the middle: at x 1800 in a view of 1000 the content goes to -1300.
    _Content->anchoredPosition = {WidthofViewport * 0.5f - toy->anchoredPosition.x, 0};
  }
  SetSpecificAnimation(toy);
}

void CharacterDragControl::SetSpecificAnimation(Ref<Object> OnDropItem) {
  Log("On Drop Item {}", OnDropItem->name);
  // Unhooks the drag's listeners before the toy starts its own animations. ExitState keeps its
  // character, so SetReleaseAnimation below can still use it.
  dragActivity_->ExitState();
  // A nonzero status makes GardenCharacterManager turn the character's collider into a trigger.
  characterTriggerStatus_(CharacterEventArgs{this, 1});
  IGardenActivities* activity = OnDropItem->Pointer<IGardenActivities>();
  // A toy that is taken, or has no activity, is treated as a drop on empty ground.
  if (activity && activity->IsactivityFree()) {
    activity->EnterState(*this);
    activity->GetUIElementSize(OnDropItem);
    if (!IsRide(OnDropItem->name) && BackGroundMoving::Instance) {
      const float screenX = MainCamera().WorldToScreen(OnDropItem->WorldPosition()).x;
      // The flag is true for a toy in the left half of the display: on one 1920 wide, at 600 but
      // not at 960.
      BackGroundMoving::Instance->SnapObjectToScreenEdge(
          OnDropItem, screenX < MainCamera().DisplaySize().x / 2, traits_.name);
    }
  } else {
    dragActivity_->SetReleaseAnimation();
  }
  // Sent on both paths, because it is what makes the manager let all characters be dragged again.
  setCharacterEndDragStatus_();
}

void CharacterDragControl::JumpOffBalloons() {
  if (characterStatus_ != Status::BalloonActivity) return;
  if (SpawnParticleControl::Instance)
    SpawnParticleControl::Instance->Start(SpawnParticleControl::Instance->BalloonRide().GrowBack());
  ClearAndPlay("Toy_Garden/Happy_Jumping");
  const Vec2 at = Self().anchoredPosition;
  // The height is absolute and the sideways move relative: from x 400 the lion ends at 300, the
  // rabbit at 500. Both wait 0.3 seconds; x arrives at 0.5 and y at 0.6.
  tween::MoveY(Self(), -197, 0.3f).Delay(0.3f).Ease(LineareaseType);
  tween::MoveX(Self(), at.x + traits_.balloonJumpOff, 0.2f).Delay(0.3f).Ease(LineareaseType);
}

}  // namespace tovin
