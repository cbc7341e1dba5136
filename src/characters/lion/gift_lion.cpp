#include "characters/lion/gift_lion.h"

#include "characters/lion/lion_moves.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

using namespace lion;

constexpr std::string_view kDanceFlourish = "Dance_Loop_EB";
constexpr int kPlainDances = 3;
constexpr Vec2 kCorner{125, 50};

}  // namespace

TOVIN_COMPONENT(AsItLionSpineController);

void AsItLionSpineController::Describe(Schema& schema) {
  Character::Describe(schema);
  schema.Handler("GiftCollect", &AsItLionSpineController::GiftCollect);
}

void AsItLionSpineController::OnCreate() {
  Character::OnCreate();
  RegisterAs(Instance);
}

Routine AsItLionSpineController::Idle(bool isJumpLion) {
  if (isJumpLion) {
    Object& body = skeleton->Self();
    body.SetAnchors({});
    body.pivot = {};
    body.anchoredPosition = kCorner;
    PlayOnce("C_Entry");
    co_await Seconds(0.9f);
  }
  IdelCount = 0;
  _currentTovinState = AsItLionState::Normal;
  PlayOnce(kIdle);
}

Routine AsItLionSpineController::ShowingAlphabats(float time) {
  co_await Seconds(time);
  _currentTovinState = AsItLionState::Normal;
  PlayOnce(kShowLetters);
}

void AsItLionSpineController::GiftCollect() {
  DanceLoop = 0;
  _currentTovinState = AsItLionState::GiftCollect;
  PlayOnce(kWhistle);
}

void AsItLionSpineController::OnAnimationEnd(const std::string& finished) {
  if (_currentTovinState == AsItLionState::Normal) return FollowIdle(finished);
  if (_currentTovinState == AsItLionState::GiftCollect) FollowDance(finished);
}

void AsItLionSpineController::FollowIdle(const std::string& finished) {
  if (finished == kShowLetters) {
    Start(Idle(false));
  } else if (const int idles = IdelCount++; idles <= kPlainIdles) {
    PlayOnce(idles < kPlainIdles ? kIdle : kIdleBlink);
  }
}

void AsItLionSpineController::FollowDance(const std::string& finished) {
  if (finished == kWhistle) {
    PlayOnce(kDancePose);
  } else if (DanceLoop < kPlainDances) {
    ++DanceLoop;
    if (!KeepDancing(finished) && finished == kDanceFlourish) PlayOnce(kDanceLoop);
  } else if (finished == kDanceLoop) {
    DanceLoop = 0;
    skeleton->ClearAndPlay(kDanceFlourish, Skeleton::kLoop);
  }
}

}  // namespace tovin
