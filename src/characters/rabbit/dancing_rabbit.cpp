/*
 * Takes the rabbit through her two shows, the dance beside a finished letter and the lean with the
 * praise board. BeginShow stops leftover movement and sets the state; tweens then carry her about
 * while OnAnimationEnd picks the next animation from that state. She leaves by running off,
 * dancing out, leaning back or being cleared away when the screen closes.
 */
#include "characters/rabbit/dancing_rabbit.h"

#include "app/display/lion_placement.h"
#include "app/display/resolution_detector.h"
#include "characters/rabbit/seesaw_rabbit.h"
#include "content/asset_bundle_manager.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr std::string_view kDancePose = "Dance_P";
constexpr std::string_view kDance = "Dance";
constexpr std::string_view kDanceFlourish = "Dance_EB";
constexpr std::string_view kDanceEnd = "Dance_R";
constexpr std::string_view kRunOff = "Lion_Passing";
constexpr std::string_view kShowBoard = "Enter_With_Board";
constexpr int kPlainDances = 2;
constexpr float kRunOffTimeScale = 0.65f;
constexpr int kSortingOrder = 2;

// From the middle of the right edge.
constexpr Vec2 kWings{400, -200};
constexpr Vec2 kParked{400, -280};
constexpr float kLeanSeconds = 0.3f;
// From the middle of the screen.
constexpr float kFarLeft = -1792;
constexpr float kFarRight = 950;

// Places count from the right edge, so a negative x stands her inside the screen, while kWings at
// +400 is beyond it.
Vec2 DanceSpot() {
  switch (ResolutionDetector::ScreenClass()) {
    case ScreenType::NearSquare:
    case ScreenType::ExtraTall:
    case ScreenType::Tall: return {-100, kWings.y};
    case ScreenType::NormalTall:
    case ScreenType::Normal: return {-120, kWings.y};
    default: return {-140, kWings.y};
  }
}

struct Lean {
  Vec2 position;
  float degrees;
};

Lean BoardLean() {
  // A notch counts only if it takes room on the right; then she leans at 55 degrees instead of 45,
  // and from 60 units further right.
  const bool notchOnHerSide = ResolutionDetector::HasNotch() && Settings().notchRight > 0;
  return notchOnHerSide ? Lean{{130, -185}, 55} : Lean{{70, -185}, 45};
}

}  // namespace

TOVIN_COMPONENT(DancingRabbit);

void DancingRabbit::OnCreate() {
  Character::OnCreate();
  RegisterAs(instance);
  skeleton->started.Add(this, &DancingRabbit::OnAnimationStart);
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &DancingRabbit::UpdateResolution);
}

void DancingRabbit::UpdateResolution() {
  if (pellaisDancing) Self().anchoredPosition = DanceSpot();
}

// The rest of an earlier show must not drag her away from this one.
void DancingRabbit::BeginShow(State state, Vec2 position) {
  tween::Kill(this);
  Stop(&DancingRabbit::RabbitMoveOnNext);
  animationState = state;
  skeleton->sorting = Sorting::At(kSortingOrder, SortingLayer::UI);
  Self().anchoredPosition = position;
  Self().scale = Vec2::All(LionPlacement::Scale());
}

// Takes back the UI layer that BeginShow gave her but keeps her sorting order.
void DancingRabbit::GoBehindTheGame() { skeleton->sorting = Sorting::At(kSortingOrder); }

void DancingRabbit::StartRabbitRoutines(bool isComingLetterLastLetter) {
  isLastLetter = isComingLetterLastLetter;
  Self().SetActive(true);
  Start(&DancingRabbit::RabbitDanceOnComplete);
}

Routine DancingRabbit::RabbitDanceOnComplete() {
  BeginShow(State::Normal, kWings);
  rabbitdance = 0;
  // A board show that was cut short can leave her tilted.
  Self().rotation = 0;
  skeleton->ClearAndPlay("Hop_In");
  tween::Move(this, DanceSpot(), 0.75f);
  co_await Seconds(0.325f);
  PlayOnce(kDancePose);
  co_await Seconds(0.5f);
  // By now 0.325 + 0.5 = 0.825 s have passed, so the 0.75 s move is over. Set earlier, the flag
  // would let UpdateResolution place her in the middle of that move.
  pellaisDancing = true;
}

void DancingRabbit::rabbitNextCalling(float wait) { Start(&DancingRabbit::RabbitMoveOnNext, wait); }

Routine DancingRabbit::RabbitMoveOnNext(float wait) {
  animationState = State::Normal;
  if (isLastLetter) {
    skeleton->Clear();
    Self().anchoredPosition = kWings;
  } else {
    PlayOnce(kDanceEnd);
    co_await Seconds(wait);
    // The move is not awaited, so the lines below run as she sets off: she crosses behind the
    // game, and a resolution change no longer puts her back at her dance spot.
    tween::MoveLocalX(this, kFarLeft, 3.5f).Ease(Ease::Linear);
  }
  GoBehindTheGame();
  pellaisDancing = false;
}

void DancingRabbit::rabbitRetryCalling() { Start(RabbitMoveOnRetry()); }

Routine DancingRabbit::RabbitMoveOnRetry() {
  co_await NextFrame();
  // In this state FollowDance goes on from the pose to the dance, so she keeps dancing while the
  // tween carries her out.
  animationState = State::Normal;
  PlayOnce(kDancePose);
  tween::MoveLocalX(this, kFarRight, 1.2f).Ease(Ease::Linear).Then(this, [this] {
    skeleton->Clear();
    GoBehindTheGame();
  });
}

Routine DancingRabbit::RabbitEnterWithBoard() {
  // Flips between 0 and 1. From 0, the first show gives 1 and "good_job", the second 0 and
  // "well_done", and so on by turns.
  RabbitEnterWithBoardCount = 1 - RabbitEnterWithBoardCount;
  Self().SetActive(false);
  BeginShow(State::GoodJobBoard, kParked);
  co_await Seconds(0.2f);

  const Lean lean = BoardLean();
  Self().SetActive(true);
  Self().rotation = lean.degrees;
  tween::Move(this, lean.position, kLeanSeconds).Then(this, [this] { PlayOnce(kShowBoard); });
  const char* praise = RabbitEnterWithBoardCount == 1 ? "good_job" : "well_done";
  Sound(AssetBundleManager::LoadAudioFromAssetBundle(praise, ""), 0.2f);
}

void DancingRabbit::RabbitStopRoutines() {
  Self().SetActive(true);
  Stop(&DancingRabbit::RabbitDanceOnComplete);
  skeleton->Clear();
  WhenscreenClosed();
}

void DancingRabbit::WhenscreenClosed() {
  tween::Kill(this);
  CallAfter(1, &DancingRabbit::ChangePositionAfterSometime);
}

void DancingRabbit::ChangePositionAfterSometime() {
  Self().anchoredPosition = kParked;
  pellaisDancing = false;
  skeleton->Clear();
  // The seesaw rabbit may not be there; then only this one is cleared.
  if (const Ref<SeesawRabbit> seesaw = SeesawRabbit::instance) {
    seesaw->DrawLineBottomGoes("C", true);
    // Praise still waiting to be shown would otherwise come up after both rabbits have been
    // cleared.
    seesaw->CancelCall(&SeesawRabbit::RabbitGoodJobAndWellDonePresent);
  }
}

void DancingRabbit::OnAnimationStart(const std::string& animation) {
  Self().scale = Vec2::All(LionPlacement::Scale());
  // Set at each start, so the slower pace of kRunOff does not carry over into the next animation.
  skeleton->timeScale = animation == kRunOff ? kRunOffTimeScale : 1;
}

void DancingRabbit::OnAnimationEnd(const std::string& finished) {
  if (animationState == State::Normal) return FollowDance(finished);
  if (finished != kShowBoard) return;
  // Leans back the way she came. She is straightened and hidden only on arrival, so the tilt holds
  // while she can be seen.
  tween::Move(this, kParked, kLeanSeconds).Then(this, [this] {
    Self().rotation = 0;
    Self().SetActive(false);
    skeleton->Clear();
  });
}

// From a count of 0, the end of the pose starts the first dance (1) and its end the second (2).
// The end of that one finds 2 >= kPlainDances, resets the count and plays the flourish, whose end
// starts the dances again.
void DancingRabbit::FollowDance(const std::string& finished) {
  if (finished == kDanceEnd) {
    PlayOnce(kRunOff);
  } else if (finished == kRunOff) {
    skeleton->Clear();
  } else if (finished == kDance && rabbitdance >= kPlainDances) {
    rabbitdance = 0;
    skeleton->ClearAndPlay(kDanceFlourish, Skeleton::kLoop);
  } else if (finished == kDancePose || finished == kDance || finished == kDanceFlourish) {
    ++rabbitdance;
    PlayOnce(kDance);
  }
}

}  // namespace tovin
