#include "engine/animation/tween.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// A balloon rises while a dancer turns; then both are gone.
class BalloonFinale : public Component {
  void OnFirstFrame() override {
    Self().SetLocalPosition({});
    tween::MoveWorldY(Self().At("Balloon"), -10, 5)
        .From()
        .Ease(Ease::Linear)
        .Then(this, &BalloonFinale::animationDone);
    tween::Tilt(Self().At("Dance"), {0, 720}, 7).Relative().Ease(Ease::Linear);
  }
  void animationDone() { Self().Destroy(); }
};
TOVIN_COMPONENT(BalloonFinale);

}  // namespace
}  // namespace tovin
