#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Shrinks its object once on squarer screens.
class ShrinkOnSquarerScreen : public Component {
  static constexpr float kSquarerThan = 1.5f;
  static constexpr float kScale = 0.9f;

  void OnCreate() override {
    const Vec2 size = MainCamera().DisplaySize();
    if (size.x / size.y < kSquarerThan) Self().scale = Vec2::All(kScale);
  }
};
TOVIN_COMPONENT(ShrinkOnSquarerScreen);

}  // namespace
}  // namespace tovin
