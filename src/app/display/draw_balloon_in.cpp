/*
 * Each update picks a limit for the screen class and, if the object lies beyond it, slides it in
 * sideways.
 */
#include <cmath>

#include "app/display/follows_resolution.h"
#include "app/display/resolution_detector.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

using enum ScreenType;

// Draws a balloon in towards the middle on squarer screens.
class DrawBalloonIn : public FollowsResolution {
  void UpdateResolution() override {
    const ScreenType type = ResolutionDetector::ScreenClass();
    // Zero means no limit: the remaining classes leave the balloon where it is.
    float bound = 0;
    if (type == NearSquare || type == ExtraTall) bound = 200;
    if (type == Tall || type == NormalTall) bound = 250;
    const float x = Self().LocalPosition().x;
    // Keeps the side: on a Tall screen -320 goes to -250. A balloon already at the limit is not
    // moved again.
    if (bound > 0 && std::abs(x) > bound) tween::MoveLocalX(this, std::copysign(bound, x), 0.1f);
  }
};
TOVIN_COMPONENT(DrawBalloonIn);

}  // namespace
}  // namespace tovin
