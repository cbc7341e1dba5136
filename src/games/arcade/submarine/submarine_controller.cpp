/*
 * Turns a held finger into a swimming submarine: the hull stays near the middle and the sea behind
 * it scrolls the other way. Pointer events record the finger and start a rotation tween, while
 * OnFrame moves the hull and the sea for as long as the finger is held. The two sides meet in
 * moveDirection, set here, and triggerDirection, set by the contact detector. Both the hull and
 * the scroll goal in currentPos approach their targets by limited steps. Two panels take turns
 * ahead of the submarine, so the sea has no end.
 */
#include "games/arcade/submarine/submarine_controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/display/resolution_detector.h"
#include "app/navigation/input_lock.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "games/arcade/submarine/submarine_mode.h"

namespace tovin {
namespace {

// The submarine only leans towards the finger's side; the sea does the travelling.
constexpr float kLean = 0.1f;
// Limit of the target's height above and below the middle, in world units.
constexpr float kHighest = 5;
constexpr float kScrollLead = 0.5f;  // World units a frame that the scroll's goal runs ahead.
constexpr float kReferenceAspect = 1.77f;
constexpr float kHalfHeight = 5;
constexpr float kSideMargin = 1;

constexpr double kShakeRest = 5;
constexpr float kShakeSeconds = 1;
constexpr Vec2 kSceneShake{10, 0};
constexpr Vec2 kSubmarineShake{3, 3};
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;

// Steps along the straight line by at most `most` and lands exactly on the goal when it is nearer.
// From (0, 0) to (3, 4) with a step of 1 the result is (0.6, 0.8). The zero test keeps the
// division from running on a length of 0.
Vec2 MoveTowards(Vec2 from, Vec2 to, float most) {
  const Vec2 way = to - from;
  const float length = way.Length();
  return length <= most || length == 0 ? to : from + way * (most / length);
}

float Degrees(Vec2 way) { return std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>; }

}  // namespace

TOVIN_COMPONENT(SubmarineController);

void SubmarineController::Describe(Schema& schema) {
  schema.Field("BGPanelParent", &SubmarineController::BGPanelParent)
      .Field("smoothRefTime", &SubmarineController::smoothRefTime)
      .Field("rotateTime", &SubmarineController::rotateTime)
      .Field("smoothTimePlayer", &SubmarineController::smoothTimePlayer);
}

void SubmarineController::OnActivate() {
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &SubmarineController::resolutionChangeActions);
  screenSizeAfterDelay();
}

void SubmarineController::OnDeactivate() {
  ResolutionDetector::OnResolutionChangedEvent.Remove(this);
  // A finger held while the screen closes must not steer the next one.
  isPointerDown = false;
  finger_ = PointerEvent::kHover;
  tweenerPlayerRotate.Kill();
}

// Runs directly from OnActivate, without a wait. A width of 0 keeps the aspect stored before.
void SubmarineController::screenSizeAfterDelay() {
  const Vec2 size = Self().Size();
  if (size.x > 0) ResolutionDetector::AspectSubmarine = size.x / size.y;
  ApplyAspect(ResolutionDetector::AspectSubmarine);
  Log("Aspect:{} | {},{} | {}", ResolutionDetector::AspectSubmarine, size.x, size.y, smoothTime);
}

void SubmarineController::resolutionChangeActions(Vec2 /*size*/) {
  const Vec2 size = Self().Size();
  if (size.y > 0) ResolutionDetector::AspectSubmarine = size.x / size.y;
  ApplyAspect(ResolutionDetector::AspectSubmarine);
}

// Derives the side ends and the scroll speed from the aspect. At 1.77 the ends are 8.85 less the
// margin, so 7.85 either way, and the speed equals smoothRefTime. At 0.8 the ends are 4 without a
// margin and a reference of 5 gives about 2.26.
void SubmarineController::ApplyAspect(float aspect) {
  playerEndRight = kHalfHeight * aspect;
  playerEndLeft = -kHalfHeight * aspect;
  if (aspect > 1) {
    playerEndLeft += kSideMargin;
    playerEndRight -= kSideMargin;
  }
  smoothTime = aspect * smoothRefTime / kReferenceAspect;
}

bool SubmarineController::CanSteer() const {
  const Ref<SubmarineMode> game = SubmarineMode::Instance;
  return game && !game->isLevelCompleted && InputLock::canInput();
}

// Follows the finger that holds the water; when no touch has its id, as with a mouse, the general
// pointer position is used.
Vec2 SubmarineController::PointerWorld() const {
  const Touch* touch = Input::FindTouch(finger_);
  return MainCamera().ScreenToWorld(touch ? touch->position : Input::PointerPosition());
}

void SubmarineController::OnPointerDown(const PointerEvent& event) {
  Log("Down:{},{} | {},{} | {} | {}", event.delta.x, event.delta.y, event.wheel.x, event.wheel.y,
      SubmarineMode::Instance && SubmarineMode::Instance->isLevelCompleted, InputLock::canInput());
  if (!CanSteer()) return;
  isPointerDown = true;
  // The latest press takes over the steering, and drags and releases of other fingers are then
  // ignored.
  finger_ = event.fingerId;
  SubmarineMode::Instance->CompleteHelp();
  moveDirection = SideOf(event.world.x);
  // The scroll goal starts from where the sea is now; otherwise the lead left over from the last
  // hold would still pull it.
  if (BGPanelParent) currentPos = BGPanelParent->WorldPosition();
  SubmarineRotationAndFlip(event.world);
}

void SubmarineController::OnDrag(const PointerEvent& event) {
  if (event.fingerId == finger_) SubmarineRotationAndFlip(event.world);
}

void SubmarineController::OnPointerUp(const PointerEvent& event) {
  if (event.fingerId != finger_) return;
  isPointerDown = false;
  finger_ = PointerEvent::kHover;
  tweenerPlayerRotate.Kill();
}

void SubmarineController::SubmarineRotationAndFlip(Vec2 currentPosition) {
  const Ref<SubmarineMode> game = SubmarineMode::Instance;
  if (!_Player || (game && game->isLevelCompleted)) return;
  // The angle runs from the submarine to the finger, with 0 pointing right.
  const float angle = Degrees(currentPosition - _Player->WorldPosition());
  // The old rotation must stop first, or two tweens would turn the hull at once.
  tweenerPlayerRotate.Kill();
  tweenerPlayerRotate =
      tween::Rotate(_Player, angle, rotateTime).ShortestWay().OnUpdate(this, [this] { FlipToHeading(); });
}

void SubmarineController::FlipToHeading() {
  if (!_Player) return;
  // fmod keeps the sign, so adding 360 and taking it again brings any rotation into 0 to 360: -450
  // becomes -90, then 270.
  const float heading = std::fmod(std::fmod(_Player->rotation, 360.f) + 360.f, 360.f);
  // Pointing left it turns over, so that it never swims upside down.
  const bool upright = heading >= 270 || heading <= 90;
  _Player->scale = {PlayerScale, upright ? PlayerScale : -PlayerScale};
  const Ref<SubmarineMode> game = SubmarineMode::Instance;
  if (!game) return;
  // The letter sits under the hull, so a turned hull would show it mirrored. At a heading of 180
  // the half turn and the flip in y together mirror x, and the letter's own -1 in x undoes that.
  // The lion gets the same correction at its own scale.
  const float side = _Player->scale.y < 0 ? -1.f : 1.f;
  if (game->txtSubTargetLetter) game->txtSubTargetLetter->Self().scale = {side, 1};
  if (game->Lion()) game->Lion()->Self().scale = {side * TovinScale, TovinScale};
}

void SubmarineController::OnFrame() {
  if (!_Player || !isPointerDown || !CanSteer() || !BGPanelParent) return;
  const Vec2 pointer = PointerWorld();
  const Vec2 target{std::clamp(pointer.x, -kLean, kLean), std::clamp(pointer.y, -kHighest, kHighest)};
  const int side = SideOf(target.x);
  // On a change of side the goal has run ahead the old way, so it is brought back to the sea
  // before it runs the other way.
  if (side != moveDirection) currentPos = BGPanelParent->WorldPosition();
  moveDirection = side;
  // Movement is blocked when both hold: the touched pole is on the finger's side, and the line
  // from the submarine to the finger crosses a pole. With a pole on the right (1), a finger on the
  // left (-1) moves at once, and a finger on the right moves if its line clears the pole.
  isAllowMove = triggerDirection != side;
  const auto hits = Physics::LineCastAll(_Player->WorldPosition(), pointer);
  const bool poleOnTheWay = std::ranges::any_of(hits, [](const RayHit& hit) {
    return hit.collider && hit.collider->Self().name.find("Poll_") != std::string::npos;
  });
  if (!poleOnTheWay) isAllowMove = true;

  const Vec2 at = _Player->WorldPosition();
  if (isAllowMove) {
    // A finger on the right sends the sea left. The goal gains half a unit each frame, while the
    // sea itself follows no faster than smoothTime allows.
    currentPos.x += moveDirection == 1 ? -kScrollLead : kScrollLead;
    _Player->SetWorldPosition(MoveTowards(at, target, smoothTimePlayer * Clock::kStep));
  } else {
    // Against a pole the sea stands still, but the submarine still rises and sinks with the finger, so
    // that it can be steered over or under the pole and on.
    currentPos = BGPanelParent->WorldPosition();
    _Player->SetWorldPosition(MoveTowards(at, {at.x, target.y}, smoothTimePlayer * Clock::kStep));
  }
  BGPanelParent->SetWorldPosition(
      MoveTowards(BGPanelParent->WorldPosition(), currentPos, smoothTime * Clock::kStep));
  // The sea scrolls sideways only; the world position set above carries a y too, so the anchored
  // one is put back to 0.
  BGPanelParent->anchoredPosition.y = 0;
}

// Places the other panel one width ahead of the entered one. With BGPanel_1 at 0, BGPanel_2 goes
// to 9088 when travelling right and to -9088 when travelling left. The position is computed from
// the entered panel, so entering the same marker again in the same direction changes nothing.
void SubmarineController::Leapfrog(const Object& entered) {
  const Ref<SubmarineMode> game = SubmarineMode::Instance;
  if (!game || game->isLevelCompleted || (moveDirection != 1 && moveDirection != -1)) return;
  const float ahead = kPanelWidth * static_cast<float>(moveDirection);
  if (entered.name == "BGPanel_1" && BGPanel_1 && BGPanel_2) {
    BGPanel_2->anchoredPosition = {BGPanel_1->anchoredPosition.x + ahead, 0};
  } else if (entered.name == "BGPanel_2" && BGPanel_1 && BGPanel_2) {
    BGPanel_1->anchoredPosition = {BGPanel_2->anchoredPosition.x + ahead, 0};
  }
}

void SubmarineController::ShakeOnTrigger() {
  Log("================>ShakeOnTrigger 1");
  const double now = Clock::Now();
  // Contacts within 5 seconds of the last shake are ignored, which keeps several poles or repeated
  // touches from stacking shakes. The stored time starts at 0, so the clock must also pass 5
  // before the first shake.
  if (now - lastVibractionTime <= kShakeRest) return;
  Log("================>ShakeOnTrigger 2");
  if (BGPanelParent)
    tween::ShakePosition(BGPanelParent, kSceneShake, kShakeSeconds, kShakeVibrato, kShakeRandomness);
  if (_Player) tween::ShakePosition(_Player, kSubmarineShake, kShakeSeconds, kShakeVibrato, kShakeRandomness);
  lastVibractionTime = now;
  const Ref<SubmarineMode> game = SubmarineMode::Instance;
  if (game) Start(game->PlayClip(game->stoneHit, 0));
}

}  // namespace tovin
