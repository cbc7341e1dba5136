/*
 * Plays the ball game as one long kick step followed by a hop, with the resting ball hidden in
 * between. The bounces and the kick share a single cue, and _counter decides which sound that cue
 * means. Both the normal ending and a reset bring the ball back at the same scale.
 */
#include "garden/toys/football_activity.h"

#include "engine/scene/schema.h"
#include "garden/toys/play_toy_routines.h"

namespace tovin {

namespace {

constexpr Vec2 kBesideTheBall = {-150, -20};
// The lion hops back to the left; the rabbit over the ball's place to the right.
constexpr float kLionHop = 100;
constexpr float kRabbitHop = 200;
constexpr float kHopDelay = 0.3f;
constexpr float kHopSeconds = 0.2f;
constexpr float kBallScale = 0.85f;
constexpr int kBounces = 3;
constexpr int kCarriedOrder = 25;
constexpr std::string_view kBounceOrKick = "Play_Audio";

constexpr EventSound kSounds[] = {
    {"Trampoline_Jumping_Happy2", "Trampoline_Jumping_Happy2", ""},
    {"Tv_Football_Kick_Laugh", "Tv_Football_Kick_Laugh", "Px_Football_Kick_Laugh"},
};

}  // namespace

TOVIN_COMPONENT(FootballActivity);

void FootballActivity::Describe(Schema& schema) { ToyActivity::Describe(schema); }

std::span<const EventSound> FootballActivity::EventSounds() const { return kSounds; }

void FootballActivity::OnCreate() {
  ToyActivity::OnCreate();
  _footBall = Self().Find("FootBall");
  thisSortingOrder = thisActivitiesCanvasSortingOrder;
}

void FootballActivity::Enter(ICharacter& character) {
  // With a toy order of 20 the lion is drawn at 21 and the other character at 22.
  SetCharacterOrder(thisSortingOrder + (IsLion() ? 1 : 2));
  if (_footBall) _footBall->SetActive(false);
  // The character is not made a child of the toy here, so its place is worked out from the toy's
  // own position.
  character.CharacterTransform()->anchoredPosition = Self().anchoredPosition + kBesideTheBall;
  character.CharacterTransform()->scale = Vec2::All(1);
  PlayStep(routines::football::kKick);
}

bool FootballActivity::OnCompleted(std::string_view finished) {
  if (Is(finished, routines::football::kKick)) {
    PlayStep(routines::kHappyJumping);
    const Vec2 at = CharacterObject().anchoredPosition;
    // With the toy at x 500 the character stands at 350; the lion lands at 250, the other at 550.
    const float x = IsLion() ? at.x - kLionHop : at.x + kRabbitHop;
    Hold(tween::Move(CharacterObject(), {x, at.y}, kHopSeconds).Delay(kHopDelay).Ease(LineareaseType));
    return true;
  }
  if (Is(finished, routines::kHappyJumping)) {
    ExitState();
    PopBack(Character().CurrentStatus(), _footBall, kBallScale);
    HandBack();
    return true;
  }
  return false;
}

void FootballActivity::OnCue(std::string_view event) {
  if (event != kBounceOrKick) return;
  // Cues that find 0, 1 and 2 are bounces; the fourth finds 3, is the kick, and starts the count
  // again.
  if (_counter < kBounces) {
    Say("Ball_Bounce");
    ++_counter;
  } else {
    Say("Ball_Kick");
    _counter = 0;
  }
}

void FootballActivity::ResetToy() {
  // A count left over from a broken-off game would bring the kick sound too early in the next one.
  _counter = 0;
  ReSpawnObjects(Status::FootBallActivity, _footBall, kBallScale);
}

void FootballActivity::ResetFootBallActivity() {
  ResetToy();
  ExitState();
  // Comes after ExitState because OnExit sets the toy's order plus one, which would replace the
  // carried order.
  SetCharacterOrder(kCarriedOrder);
}

}  // namespace tovin
