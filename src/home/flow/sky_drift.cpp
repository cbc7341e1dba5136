#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/schema.h"

namespace tovin {

// Sways a cloud by the game's clock, so that it does not jump when one copy of the scenery replaces another.
class SkyDrift : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("phase", &SkyDrift::phase_); }

 private:
  static constexpr float kReach = 40;
  static constexpr float kRadiansPerSecond = 0.3f;

  void OnActivate() override { OnFrame(); }
  void OnFrame() override {
    Self().anchoredPosition.x =
        kReach * static_cast<float>(std::sin(Clock::Now() * kRadiansPerSecond + phase_));
  }

  float phase_ = 0;
};

TOVIN_COMPONENT(SkyDrift);

}  // namespace tovin
