#include "engine/effects/particles.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Settles a particle system to a steady rate after its first burst.
class SettleParticleRate : public Component {
  void OnFirstFrame() override {
    CallAfter(0.2f, [this] { Self().Get<Particles>()->rate = 20; });
  }
};
TOVIN_COMPONENT(SettleParticleRate);

}  // namespace
}  // namespace tovin
