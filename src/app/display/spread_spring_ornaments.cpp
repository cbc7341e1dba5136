#include "app/display/follows_resolution.h"
#include "app/display/resolution_detector.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Spreads the home screen's spring ornaments on a wide screen.
class SpreadSpringOrnaments : public FollowsResolution {
  void UpdateResolution() override {
    const Ref<Object> pot = Self().Find("MainLeftTrees/Theme_pot");
    const Ref<Object> basket = Self().Find("MainRightTrees/Basket (1)");
    if (!pot || !basket || ResolutionDetector::ScreenClass() != ScreenType::Wide) return;
    pot->anchoredPosition = {-156, -100};
    basket->anchoredPosition = {-90, 124};
  }
};
TOVIN_COMPONENT(SpreadSpringOrnaments);

}  // namespace
}  // namespace tovin
