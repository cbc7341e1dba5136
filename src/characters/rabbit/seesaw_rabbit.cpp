/*
 * Slides one object, RabbitBottom, in and out at the bottom edge, for a see-saw ride or for a
 * flight. A ride goes from Enter through SitDown to RabbitGoesDown. In between, OnAnimationEnd
 * picks each next clip from LastAnimationState, so that state has to be set before a clip is
 * played. The parity of roundsEnded is shared by RabbitBottomEntry and RabbitBottomCompleteRandom,
 * and decides whether a round is ridden or flown.
 */
#include "characters/rabbit/seesaw_rabbit.h"

#include "app/display/resolution_detector.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "characters/rabbit/dancing_rabbit.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/core/run.h"
#include "engine/core/strings.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr std::string_view kHopOn = "See_Board_Entry";
constexpr std::string_view kRock = "See_Board_Idle";
constexpr std::string_view kRockAndWave = "See_Board_Idle_2";
constexpr std::string_view kHopOff = "See_Board_Go";

// From the bottom right corner.
constexpr Vec2 kAway{210, -400};
constexpr Vec2 kSeesaw{9, -75};
constexpr Vec2 kFlightStartWide{-570, -300};
constexpr Vec2 kFlightStartNarrow{-430, -300};
constexpr float kFlightY = -25;
constexpr float kNarrowAspect = 1.5f;
constexpr float kSeesawDegrees = 33;
constexpr float kMoveSeconds = 0.3f;
constexpr float kLockSeconds = 1;

// Without the length test, a run of neighbours such as "IJ" could pass as a letter.
bool IsSeesawLetter(std::string_view letter) { return letter.size() == 1 && Contains("CIJOSU", letter); }

float pellaScale() {
  const ScreenType type = ResolutionDetector::screenType;
  return type == ScreenType::NearSquare || type == ScreenType::ExtraTall ? 0.18f : 0.2f;
}

// The rounds she has ended, back to none after a flight. Even: a see-saw round. Odd: a flying one.
int& roundsEnded = PerRun(0);

}  // namespace

TOVIN_COMPONENT(SeesawRabbit);

void SeesawRabbit::Describe(Schema& schema) {
  Character::Describe(schema);
  schema.Field("RabbitBottom", &SeesawRabbit::RabbitBottom)
      .Choice("LastAnimationState", &SeesawRabbit::LastAnimationState,
              {"Normal", "RabbitEntry", "GamePlay", "RabbitExit"})
      .Field("isRabbitInScreen", &SeesawRabbit::isRabbitInScreen)
      .Field("FlyjumpSound", &SeesawRabbit::FlyjumpSound)
      .Field("FlyHappySound", &SeesawRabbit::FlyHappySound);
}

void SeesawRabbit::OnCreate() {
  Character::OnCreate();
  RegisterAs(instance);
  // Works the scale out again whenever an animation starts during the entry, not just in Place.
  skeleton->started.Add(this, [this](const std::string&) {
    if (LastAnimationState == State::RabbitEntry) RabbitBottom->scale = Vec2::All(pellaScale());
  });
}

void SeesawRabbit::DrawLineBottomEntry(std::string_view LetterChar) {
  if (!isRabbitInGamePlay && IsSeesawLetter(LetterChar)) Start(BottomEntry1());
}

// A see-saw letter ends the ride if there is one. Another letter calls for the board 0.2 s later,
// but not while she is riding.
void SeesawRabbit::DrawLineBottomGoes(std::string_view LetterChar, bool isDefaultCalled) {
  if (IsSeesawLetter(ToUpper(LetterChar))) {
    if (isRabbitInGamePlay) RabbitGoesDown();
  } else if (isDefaultCalled && !isRabbitInGamePlay) {
    CallAfter(0.2f, &SeesawRabbit::RabbitGoodJobAndWellDonePresent);
  }
}

void SeesawRabbit::RabbitGoodJobAndWellDonePresent() {
  if (DancingRabbit::instance) Start(DancingRabbit::instance->RabbitEnterWithBoard());
}

// She waits 0.5 s and slides for 0.3 s, so she is seated after about 0.8 s, inside the 1 s input
// lock.
Routine SeesawRabbit::BottomEntry1() {
  InputLock::DisableInputForDelay(kLockSeconds);
  co_await NextFrame();
  co_await Enter(0.5f);
}

Routine SeesawRabbit::RabbitBottomEntry(float time) {
  if (roundsEnded % 2 == 1) co_return;
  InputLock::DisableInputForDelay(kLockSeconds);
  co_await Enter(time);
}

// She stays hidden while she waits off screen. SitDown hangs on the end of the slide, so
// isRabbitInGamePlay turns true only once she has reached the see-saw.
Routine SeesawRabbit::Enter(float delay) {
  RabbitBottom->SetActive(false);
  Place(kAway, kSeesawDegrees);
  co_await Seconds(delay);
  RabbitBottom->SetActive(true);
  tween::Move(RabbitBottom, kSeesaw, kMoveSeconds).Then(this, &SeesawRabbit::SitDown);
}

// Drops what is left of an exit, whose end would otherwise carry her off again.
void SeesawRabbit::Place(Vec2 position, float degrees) {
  // A slide still running would go on overwriting the position set below.
  tween::Kill(RabbitBottom);
  if (LastAnimationState == State::RabbitExit) skeleton->Clear();
  RabbitBottom->anchoredPosition = position;
  RabbitBottom->rotation = degrees;
  RabbitBottom->scale = Vec2::All(pellaScale());
}

void SeesawRabbit::SitDown() {
  isRabbitInGamePlay = true;
  LastAnimationState = State::RabbitEntry;
  PlayOnce(kHopOn);
}

void SeesawRabbit::RabbitGoesDown() {
  // Lets her leave only from the see-saw, so a second call during the exit does nothing.
  if (LastAnimationState != State::RabbitEntry && LastAnimationState != State::GamePlay) return;
  LastAnimationState = State::RabbitExit;
  PlayOnce(kHopOff);
  CallAfter(0.5f, &SeesawRabbit::RabbitNotInScreen);
}

void SeesawRabbit::RabbitNotInScreen() { isRabbitInScreen = isRabbitInGamePlay = false; }

// From 0, the first call makes the count 1 and sends her off the see-saw. RabbitBottomEntry then
// skips the next round, and the second call flies her and sets the count back to 0, even if
// FlyJumpRabbit declines because of the leaf animation.
void SeesawRabbit::RabbitBottomCompleteRandom() {
  if (roundsEnded++ % 2 == 0) return RabbitGoesDown();
  if (isRabbitInScreen) return;
  Start(FlyJumpRabbit());
  roundsEnded = 0;
}

Routine SeesawRabbit::FlyJumpRabbit() {
  if (StackManager::IsLeafAnimation()) co_return;
  Start(FlyJumpRabbit1());
  co_await NextFrame();
}

Routine SeesawRabbit::FlyJumpRabbit1() {
  if (isRabbitInScreen) co_return;
  const Vec2 screen = Self().Size();
  // A 1600 by 900 area has a ratio of 1.78 and takes the wide start; 1024 by 768 gives 1.33 and
  // takes the narrow one, as does exactly 1.5.
  Place(screen.x / screen.y > kNarrowAspect ? kFlightStartWide : kFlightStartNarrow, 0);
  co_await Seconds(0.5f);
  RabbitBottom->SetActive(true);
  // Only her height is tweened, from -300 to -25. The clip and the sounds wait for the tween to
  // start.
  tween::MoveY(RabbitBottom, kFlightY, kMoveSeconds).OnStart(this, &SeesawRabbit::TakeOff);
}

void SeesawRabbit::TakeOff() {
  PlayOnce("Jump_Fly");
  Sound(FlyjumpSound, 0.2f);
  Sound(FlyHappySound, 0.65f);
}

void SeesawRabbit::OnAnimationEnd(const std::string& finished) {
  switch (LastAnimationState) {
    case State::Normal: break;
    case State::RabbitEntry: FollowOnSeesaw(finished, 2); break;
    case State::GamePlay: FollowOnSeesaw(finished, 4); break;
    case State::RabbitExit:
      // Goes by the state and not by the clip's name. After a ride the state is still RabbitExit,
      // so the end of "Jump_Fly" also sends her to kAway.
      tween::Move(RabbitBottom, kAway, kMoveSeconds).Then(this, [this] { RabbitBottom->rotation = 0; });
      break;
  }
}

void SeesawRabbit::FollowOnSeesaw(const std::string& finished, int plainIdles) {
  if (finished == kHopOn || finished == kRockAndWave) {
    PlayOnce(kRock);
  } else if (finished == kRock) {
    // With plainIdles at 2 the count runs 1, 0, so she rocks twice and then waves; with 4 she
    // rocks four times. The count is not reset between rides.
    IdleCount = (IdleCount + 1) % plainIdles;
    PlayOnce(IdleCount == 0 ? kRockAndWave : kRock);
  }
}

}  // namespace tovin
