#include "engine/animation/tween.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Springs its object up to its own size whenever it appears.
class PopIn : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("from", &PopIn::from_).Field("seconds", &PopIn::seconds_).Field("delay", &PopIn::delay_);
  }

 private:
  void OnActivate() override {
    growing_.Complete();
    const Vec2 full = Self().scale;
    growing_ = tween::Scale(Self(), full, seconds_).From(full * from_).Delay(delay_).Ease(Ease::OutBack);
  }

  float from_ = 0.8f;
  float seconds_ = 0.25f;
  float delay_ = 0;
  Tween growing_;
};
TOVIN_COMPONENT(PopIn);

}  // namespace
}  // namespace tovin
