/*
 * Puts the character on the ball, replays the jump step until the counter is full, then moves it
 * off and brings the resting ball back. OnCompleted drives the sequence, while the hop itself runs
 * in the SetJumpFromBouncyBall routine beside the half-jump step. The counter is shared by the
 * speech and the repeat test, and must be 0 when a ride begins. ResetToy stops the routine before
 * it restores the ball.
 */
#include "garden/toys/bounce_ball_activity.h"

#include "engine/scene/schema.h"
#include "garden/core/garden_places.h"
#include "garden/sound/garden_sound_board.h"
#include "garden/toys/play_toy_routines.h"

namespace tovin {

namespace {

constexpr int kRideOrder = 24;
constexpr Vec2 kOnTheBall = {180, -50};
// Jumps after the first; the ride is six in all.
constexpr int kMoreJumps = 5;
constexpr float kHopSeconds = 0.3f;
constexpr float kAfterHop = 2;
constexpr std::string_view kCheer = "Play_Audio";

}  // namespace

TOVIN_COMPONENT(BounceBallActivity);

void BounceBallActivity::Describe(Schema& schema) {
  ToyActivity::Describe(schema);
  schema.Field("BouncyBall", &BounceBallActivity::BouncyBall)
      .Field("_beforeJumpFromBouncyBall", &BounceBallActivity::_beforeJumpFromBouncyBall)
      .Field("_BouncyBallDownMovingValue", &BounceBallActivity::_BouncyBallDownMovingValue);
}

void BounceBallActivity::OnCreate() {
  ToyActivity::OnCreate();
  const Ref<Object> resting = RestingBall();
  if (!resting) return;
  SetGardenSortingOrder(*resting, thisActivitiesCanvasSortingOrder);
}

Ref<Object> BounceBallActivity::RestingBall() const {
  // The resting ball is found by position, as child 0 of this toy's own object, at the time of the
  // call. Putting another child in front of it would make that one hide and pop back instead.
  return Self().ChildCount() > 0 ? Ref<Object>(&Self().Child(0)) : nullptr;
}

void BounceBallActivity::Enter(ICharacter& character) {
  SetCharacterOrder(kRideOrder);
  Object& rider = *character.CharacterTransform();
  // Joining the ball's parent puts both in the same space, so BouncyBallActivityFun can add its
  // offset to the ball's own position.
  if (BouncyBall) rider.SetParent(BouncyBall->Parent());
  if (const Ref<Object> resting = RestingBall()) resting->SetActive(false);
  BouncyBallActivityFun(BouncyBall);
  rider.scale = Vec2::All(1);
  PlayStep(routines::bouncy::kJump);
}

void BounceBallActivity::BouncyBallActivityFun(Ref<Object> ball) {
  if (!ball || !_character) return;
  CharacterObject().anchoredPosition = ball->anchoredPosition + kOnTheBall;
}

bool BounceBallActivity::OnCompleted(std::string_view finished) {
  if (Is(finished, routines::bouncy::kJump)) {
    // The counter is still 0 only when the first jump ends, so the line is spoken once a ride.
    if (_bouncyBallCounter == 0) Say("Tv_Ball_Jump", "Px_Ball_Jump");
    // Jump ends that find 0 to 4 start another jump; the sixth finds 5 and begins the hop off.
    if (_bouncyBallCounter < kMoreJumps) {
      ++_bouncyBallCounter;
      PlayStep(routines::bouncy::kJump);
    } else {
      SetCharacterOrder(kRideOrder);
      PlayStep(routines::kHappyJumpingHalf);
      Start(&BounceBallActivity::SetJumpFromBouncyBall);
      Say("Tovin_Jump", "Px_Jump");
    }
    return true;
  }
  if (Is(finished, routines::kHappyJumpingHalf)) {
    // The ball is restored under the ride's own status, before the character's status turns to
    // Idle.
    BringBallBack(Status::BouncyBallActivity);
    PlayStep(routines::kIdle);
    Character().SetCurrentStatus(Status::Idle);
    _bouncyBallCounter = 0;
    ExitState();
    return true;
  }
  return false;
}

Routine BounceBallActivity::SetJumpFromBouncyBall() {
  co_await EndOfFrame();
  // The ride can end during the wait for the frame's end, so the character and the activity are
  // checked again before anything moves.
  if (!_character || IsActivityFree) co_return;
  // The character is placed at the start point at once and then tweened; with the default values
  // it slides from x 50 to 0 at a steady y of -36.
  CharacterObject().anchoredPosition = _beforeJumpFromBouncyBall;
  co_await Hold(tween::Move(CharacterObject(), _BouncyBallDownMovingValue, kHopSeconds).Ease(Ease::OutQuad));
  Self().scale = Vec2::All(1);
  co_await Seconds(kAfterHop);
}

void BounceBallActivity::OnCue(std::string_view event) {
  if (event != kCheer || !GardenSoundBoard::Instance) return;
  GardenSoundBoard::Instance->SetRandomAudioFromList(IsLion() ? "SkateRampActivity" : "Px_SkateBoardSounds",
                                                     0, CharacterName::Tovin);
}

void BounceBallActivity::ResetToy() {
  // Stopped first, so that the routine cannot go on moving a character whose ride was broken off.
  Stop(&BounceBallActivity::SetJumpFromBouncyBall);
  BringBallBack(Character().CurrentStatus());
  if (GardenSoundBoard::Instance) GardenSoundBoard::Instance->StopAudioloop();
}

void BounceBallActivity::BringBallBack(Status status) { PopBack(status, RestingBall(), 1, BouncyBall); }

}  // namespace tovin
