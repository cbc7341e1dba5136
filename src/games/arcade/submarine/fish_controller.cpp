/*
 * Sends a decorative fish back and forth between two points beyond the ends of the sea.
 * OnFirstFrame fixes those points and starts StartMoving, which tweens to the farther one and
 * starts itself again when the tween completes. A jelly fish records its position there and the
 * loop is not started for it.
 */
#include "games/arcade/submarine/fish_controller.h"

#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "games/arcade/submarine/submarine_controller.h"
#include "games/arcade/submarine/submarine_mode.h"

namespace tovin {
namespace {

constexpr int kFewestRestSeconds = 1;
constexpr int kMostRestSeconds = 4;
constexpr int kFastestCrossing = 130;
constexpr int kSlowestCrossing = 159;
constexpr float kCanvasUnitsPerWorldUnit = 64;

}  // namespace

TOVIN_COMPONENT(FishController);

void FishController::Describe(Schema& schema) { schema.Field("isJellyFish", &FishController::isJellyFish); }

void FishController::OnFirstFrame() {
  if (isJellyFish) {
    mousePosition = Self().anchoredPosition;
    jellyPosX = mousePosition.x;
  }
  posLeft.x = -kBeyondEdge;
  const Ref<SubmarineController> sea = SubmarineController::Instance;
  const float width = sea && sea->BGPanelParent ? sea->BGPanelParent->Size().x : 0;
  // Without a sea panel the width counts as 0, which leaves the ends at -200 and 200.
  posRight.x = width + kBeyondEdge;
  if (!isJellyFish) Start(&FishController::StartMoving, false, true);
}

Routine FishController::StartMoving(bool isFromTrigger, bool isFromStart) {
  if (isFromTrigger) co_return;
  // The first crossing starts without a rest.
  if (!isFromStart)
    co_await Seconds(static_cast<float>(Random::Range(kFewestRestSeconds, kMostRestSeconds + 1)));
  smoothTime = static_cast<float>(Random::Range(kFastestCrossing, kSlowestCrossing + 1));
  const Vec2 at = Self().anchoredPosition;
  // To the farther edge, facing the way it swims.
  const bool toLeft = Distance(at, posLeft) > Distance(at, posRight);
  // Between ends at -200 and 10200, a fish at 4000 is 4200 from the left and 6200 from the right,
  // so it swims right.
  mousePosition = toLeft ? posLeft : posRight;
  Self().scale = {toLeft ? 1.f : -1.f, 1};
  const Ref<SubmarineMode> game = SubmarineMode::Instance;
  if (game && !game->lstRandomPosY.empty()) {
    // The heights are in world units and the goal is in canvas units: 2 becomes 128. Without
    // heights the goal keeps the end's own y.
    mousePosition.y = Random::Pick(game->lstRandomPosY) * kCanvasUnitsPerWorldUnit;
  }
  moveTween = tween::Move(this, mousePosition, smoothTime).Ease(Ease::Linear).Then(this, [this] {
    Start(&FishController::StartMoving, false, false);
  });
}

}  // namespace tovin
