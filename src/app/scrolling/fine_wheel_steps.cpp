#include "engine/scene/schema.h"
#include "engine/ui/scroll/scroll_view.h"

namespace tovin {
namespace {

constexpr float kWheelStep = 30;

// Makes the wheel move its scroll view in finer steps.
class FineWheelSteps : public Component {
  void OnFirstFrame() override {
    if (const Ref<ScrollView> view = Self().Get<ScrollView>()) view->wheelStep = kWheelStep;
  }
};
TOVIN_COMPONENT(FineWheelSteps);

}  // namespace
}  // namespace tovin
