#include "engine/animation/skeleton/skeleton.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kFirstWaveDelay = 0.5f;
constexpr float kRestSeconds = 5;

// Has the grown-up lions below its object wave now and then.
class WavingParents : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("waveSeconds", &WavingParents::waveSeconds_); }

 private:
  void OnActivate() override { Start(&WavingParents::WaveAndRest); }

  Routine WaveAndRest() {
    co_await Seconds(kFirstWaveDelay);
    for (;;) {
      Play("Hi_Anim");
      co_await Seconds(waveSeconds_);
      Play("Idle");
      co_await Seconds(kRestSeconds);
    }
  }

  void Play(std::string_view animation) {
    for (const Ref<Skeleton>& lion : Self().GetAllInChildren<Skeleton>())
      lion->Play(animation, Skeleton::kLoop);
  }

  float waveSeconds_ = 3;
};

}  // namespace

TOVIN_COMPONENT(WavingParents);

}  // namespace tovin
