/*
 * Sorts trigger contacts by name prefix and turns them into calls on the game and flags for the
 * steering. On entry a bubble goes to SubmarineMode, a marker makes SubmarineController move a
 * panel, and a pole shakes the scene. While a pole is touched, triggerDirection holds its side,
 * which the controller's OnFrame compares with the finger's side before it scrolls. The second
 * detector keeps its own flag and side and only logs the controller's values.
 */
#include "games/arcade/submarine/pole_detectors.h"

#include "engine/scene/schema.h"
#include "games/arcade/submarine/bubble_object_info.h"
#include "games/arcade/submarine/submarine_controller.h"
#include "games/arcade/submarine/submarine_mode.h"

namespace tovin {
namespace {

bool Named(const Ref<Collider>& collider, std::string_view prefix) {
  return collider && collider->Self().name.starts_with(prefix);
}

}  // namespace

// The submarine hull's two triggers: what it touches, and which side the last pole was on.
TOVIN_COMPONENT(SubmarineContactDetector);
// The hull's second trigger, beside the first.
TOVIN_COMPONENT(PoleSideDetector);

void SubmarineContactDetector::OnTriggerEnter(const Contact& contact) {
  const Ref<SubmarineController> sea = SubmarineController::Instance;
  if (Named(contact.other, "AnsPlace_")) {
    Object& bubble = contact.other->Self();
    const Ref<SubmarineMode> game = SubmarineMode::Instance;
    // The places in the sea panels share the bubbles' prefix, so the component tells a bubble from
    // a place.
    if (bubble.Get<BubbleObjectInfo>() && game && game->IsActive()) game->OnTriggerObjectEvent(bubble);
  } else if (Named(contact.other, "SubmarineBGVisible_")) {
    // The marker's parent must be the panel itself, because Leapfrog compares its name with those
    // of the two panels.
    const Ref<Object> panel = contact.other->Self().Parent();
    if (sea && panel) sea->Leapfrog(*panel);
  } else if (Named(contact.other, "Poll_")) {
    if (sea) sea->ShakeOnTrigger();
  }
}

void SubmarineContactDetector::OnTriggerStay(const Contact& contact) {
  if (!Named(contact.other, "Poll_")) return;
  if (const Ref<SubmarineMode> game = SubmarineMode::Instance) game->isPollTrigging = true;
  if (const Ref<SubmarineController> sea = SubmarineController::Instance) {
    // Set again on each stay call, so it follows a submarine that passes the pole. Equal x counts
    // as left.
    sea->triggerDirection = contact.other->Self().WorldPosition().x > Self().WorldPosition().x ? 1 : -1;
  }
}

void SubmarineContactDetector::OnTriggerExit(const Contact& contact) {
  if (!Named(contact.other, "Poll_")) return;
  const Ref<SubmarineController> sea = SubmarineController::Instance;
  if (const Ref<SubmarineMode> game = SubmarineMode::Instance) game->isPollTrigging = false;
  if (!sea) return;
  // 0 matches neither side, so OnFrame no longer sees a pole on the finger's side.
  sea->triggerDirection = 0;
  Log("Exit :{} | {} | {}", contact.other->Self().name, sea->triggerDirection, sea->moveDirection);
}

void PoleSideDetector::OnTriggerStay(const Contact& contact) {
  if (!Named(contact.other, "Poll_") || !contact.collider) return;
  isSubColliderTriggering = true;
  side = DirectionBetween(*contact.collider, *contact.other);
}

void PoleSideDetector::OnTriggerExit(const Contact& contact) {
  if (!Named(contact.other, "Poll_")) return;
  const Ref<SubmarineController> sea = SubmarineController::Instance;
  Log("Sub.Exit :{} | {} | {}", contact.other->Self().name, sea ? sea->triggerDirection : 0,
      sea ? sea->moveDirection : 0);
  isSubColliderTriggering = false;
  side = CollisionDirection::None;
}

}  // namespace tovin
