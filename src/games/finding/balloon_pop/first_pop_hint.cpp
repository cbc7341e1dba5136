/*
 * Waits for one balloon to rise high enough, then halts the balloons and shows a hand on it. Offer
 * reads the stored flag, Watch keeps the first balloon and starts the wait, and Finish stores the
 * flag and sets the balloons moving again.
 */
#include "games/finding/balloon_pop/first_pop_hint.h"

#include "app/keyboard/keyboard_mode.h"
#include "engine/scene/schema.h"
#include "games/common/props.h"
#include "games/finding/balloon_pop/balloon_launcher.h"

namespace tovin {
namespace {

constexpr float kLowestY = -100;
constexpr float kCheckSeconds = 1;

}  // namespace

TOVIN_COMPONENT(FirstPopHint);

void FirstPopHint::Offer() { isShowHelp = kHasPopped.Get() == 0; }

void FirstPopHint::Watch(Object& balloon) {
  if (!isShowHelp || HelpShowBalloonObj) return;
  HelpShowBalloonObj = balloon;
  Start(&FirstPopHint::showHandHelp);
}

Routine FirstPopHint::showHandHelp() {
  do {
    co_await Seconds(kCheckSeconds);
  } while (HelpShowBalloonObj->LocalPosition().y < kLowestY);
  Self().Get<BalloonLauncher>()->pauseBalloonMoveAnimation();
  ClickHint = ShowHintHand(HelpShowBalloonObj->At("HandContainer"), {0, 0}, "HintToTapGift");
  // So that return or space pops the balloon that the hand points at.
  KeyboardMode::Focus(HelpShowBalloonObj);
  shown();
}

void FirstPopHint::Finish() {
  // Lets one call through for each Offer that switched the hint on, so later pops store and resume
  // nothing.
  if (!std::exchange(isShowHelp, false)) return;
  StopRoutines();
  RemoveHand();
  kHasPopped.Set(1);
  Self().Get<BalloonLauncher>()->resumeBalloonMoveAnimation();
}

}  // namespace tovin
