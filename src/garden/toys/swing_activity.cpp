/*
 * Counts swings by their completed animations, then takes the character off with a routine and a
 * tween. Enter seats the character, hides the seat and starts the loop; OnCompleted moves the
 * count on and starts SetJumpFromSwing, whose tween ends in Land. The routine can outlast the
 * visit to keep the empty seat moving, so Enter and ResetToy both stop it before they touch the
 * swing.
 */
#include "garden/toys/swing_activity.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/scene/schema.h"
#include "garden/toys/ride_toy_routines.h"

namespace tovin {

namespace {

constexpr Vec2 kSeat = {141, -133};
// Loops of the second swing before the first comes, and in all before the jump.
constexpr float kSecondSwingLoops = 1;
constexpr float kSwingsBeforeJump = 2;
constexpr float kLandedScale = 0.98f;
constexpr float kJumpSeconds = 0.3f;
// The empty seat swings on this long after the jump.
constexpr float kSeatSwingsOn = 2;

constexpr EventSound kSounds[] = {{"Yahoo_2", "Yahoo_2", "Px_Yahoo_2"}};

}  // namespace

TOVIN_COMPONENT(SwingActivity);

void SwingActivity::Describe(Schema& schema) {
  ToyActivity::Describe(schema);
  schema.Field("_swing", &SwingActivity::_swing)
      .Field("_swingTree", &SwingActivity::_swingTree)
      .Field("_swingAnimator", &SwingActivity::_swingAnimator)
      .Field("swingAnimName", &SwingActivity::swingAnimName)
      .Field("_beforeJumpFromSwing", &SwingActivity::_beforeJumpFromSwing)
      .Field("_swingDownMovingYValue", &SwingActivity::_swingDownMovingYValue);
}

std::span<const EventSound> SwingActivity::EventSounds() const { return kSounds; }

void SwingActivity::Enter(ICharacter& character) {
  // The seat of the last visit may still be swinging on; this visit has the swing now.
  Stop(&SwingActivity::SetJumpFromSwing);
  SetCharacterOrder(thisActivitiesCanvasSortingOrder);
  Object& rider = *character.CharacterTransform();
  rider.SetParent(_swingTree);
  rider.anchoredPosition = kSeat;
  rider.scale = Vec2::All(_tovinActivityScale);
  // Both names are resolved for this character once per visit, and OnCompleted compares against
  // them directly.
  SwingAnim_Name1 = GetActivityWithPrefix(&character, routines::swing::kFront);
  SwingAnim_Name2 = GetActivityWithPrefix(&character, routines::swing::kFront2);
  if (_swing) _swing->SetActive(false);
  _swingAnimCounter = 0;
  if (const Ref<Skeleton> skeleton = character.CharacterSkeleton())
    skeleton->ClearAndPlay(SwingAnim_Name2, Skeleton::kLoop);
  SetSwingAnimator(true);
  // The drop code switches the zones back on as soon as this returns.
  character.SetRayCastStatus(false);
}

bool SwingActivity::OnCompleted(std::string_view finished) {
  // The swings run second, second, first, second: the count goes 0 to 1 and replays the second,
  // then 1 to 2 and plays the first, whose completion brings the second back. With the count at 2,
  // that one's completion reaches the jump. The two counted branches must stay ahead of the jump
  // branch, which tests the same name.
  if (finished == SwingAnim_Name2 && _swingAnimCounter < kSecondSwingLoops) {
    ++_swingAnimCounter;
    PlayStep(routines::swing::kFront2);
  } else if (finished == SwingAnim_Name2 && _swingAnimCounter < kSwingsBeforeJump) {
    ++_swingAnimCounter;
    PlayStep(routines::swing::kFront);
  } else if (finished == SwingAnim_Name1) {
    PlayStep(routines::swing::kFront2);
  } else if (finished == SwingAnim_Name2) {
    SetCharacterOrder(thisActivitiesCanvasSortingOrder + 1);
    Character().SetRayCastStatus(false);
    PlayStep(routines::kHappyJumpingHalf);
    Self().scale = Vec2::All(kLandedScale);
    Start(&SwingActivity::SetJumpFromSwing);
  } else if (Is(finished, routines::kHappyJumpingHalf)) {
    // ExitState stops neither the routine nor the held tween, so the seat swings on and Land still
    // runs if the jump has not finished.
    ExitState();
    if (_swing) _swing->SetActive(true);
    PlayStep(routines::kIdle);
    SetAlternateParent(true, _character.Get());
    Character().SetCurrentStatus(Status::Idle);
  } else {
    return false;
  }
  return true;
}

Routine SwingActivity::SetJumpFromSwing() {
  co_await EndOfFrame();
  if (!_character || IsActivityFree) co_return;
  if (_swing) _swing->SetActive(true);
  if (_swingAnimator) _swingAnimator->Play(swingAnimName);
  Object& rider = CharacterObject();
  rider.anchoredPosition = _beforeJumpFromSwing;
  // With the default values the jump starts at (141, -210) and drops 33 to -243, going left for
  // the lion and right otherwise.
  const Vec2 landing = {JumpOffX(_beforeJumpFromSwing.x), _swingDownMovingYValue};
  Hold(tween::Move(rider, landing, kJumpSeconds).Ease(LineareaseType).Then(this, &SwingActivity::Land));
  Character().UpdateCharacterTimeStatus();
  co_await Seconds(kSeatSwingsOn);
  // The toy may be free by now, so nothing after the wait touches the character.
  SetSwingAnimator(false);
}

void SwingActivity::Land() {
  Self().scale = Vec2::All(kLandedScale);
  if (_character) Character().SetRayCastStatus(true);
}

void SwingActivity::ResetToy() {
  // Stopping the routine also drops its pending switch-off of the animator, which the reset below
  // does at once instead.
  Stop(&SwingActivity::SetJumpFromSwing);
  ReSetSwingActivity();
}

void SwingActivity::ReSetSwingActivity() {
  _swingAnimCounter = 0;
  if (_swing) _swing->SetActive(true);
  SetSwingAnimator(false);
}

void SwingActivity::SetSwingAnimator(bool on) const {
  if (_swingAnimator) _swingAnimator->SetEnabled(on);
}

}  // namespace tovin
