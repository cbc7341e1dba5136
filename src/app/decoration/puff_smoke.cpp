/*
 * Between its start and stop handlers, a routine creates a smoke template for this object every
 * 1.5 s.
 */
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"

namespace tovin {
namespace {

// Puffs smoke at a steady pace.
class PuffSmoke : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("StartSmokeAnim", &PuffSmoke::StartSmokeAnim)
        .Handler("StopSmokeAnim", &PuffSmoke::StopSmokeAnim);
  }

 private:
  static constexpr float kPeriod = 1.5f;

  void StartSmokeAnim() {
    // Ends a routine that is already running, so a second start doesn't double the puffs.
    StopSmokeAnim();
    Start(&PuffSmoke::Puff);
  }
  void StopSmokeAnim() { Stop(&PuffSmoke::Puff); }
  Routine Puff() {
    for (;;) {
      co_await Seconds(kPeriod);
      Instantiate("Particles/smoke", Self());
    }
  }
};
TOVIN_COMPONENT(PuffSmoke);

}  // namespace
}  // namespace tovin
