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

TOVIN_COMPONENT(GiftLion);

void GiftLion::Describe(Schema& schema) {
  Character::Describe(schema);
  schema.Handler("GiftCollect", &GiftLion::GiftCollect);
}

void GiftLion::OnCreate() {
  Character::OnCreate();
  RegisterAs(Instance);
}

Routine GiftLion::Idle(bool isJumpLion) {
  if (isJumpLion) {
    Object& body = skeleton->Self();
    body.SetAnchors({});
    body.pivot = {};
    body.anchoredPosition = kCorner;
    PlayOnce("C_Entry");
    co_await Seconds(0.9f);
  }
  IdleCount = 0;
  currentState = State::Normal;
  PlayOnce(kIdle);
}

Routine GiftLion::ShowingAlphabats(float time) {
  co_await Seconds(time);
  currentState = State::Normal;
  PlayOnce(kShowLetters);
}

void GiftLion::GiftCollect() {
  DanceLoop = 0;
  currentState = State::GiftCollect;
  PlayOnce(kWhistle);
}

void GiftLion::OnAnimationEnd(const std::string& finished) {
  if (currentState == State::Normal) return FollowIdle(finished);
  if (currentState == State::GiftCollect) FollowDance(finished);
}

void GiftLion::FollowIdle(const std::string& finished) {
  if (finished == kShowLetters) {
    Start(Idle(false));
  } else if (const int idles = IdleCount++; idles <= kPlainIdles) {
    PlayOnce(idles < kPlainIdles ? kIdle : kIdleBlink);
  }
}

void GiftLion::FollowDance(const std::string& finished) {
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
