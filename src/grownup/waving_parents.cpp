#include "engine/animation/skeleton/skeleton.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kFirstWaveDelay = 0.5f;
constexpr float kRestSeconds = 5;
constexpr const char* kWave = "Hi_Anim";
constexpr const char* kRest = "Idle";

// Has the grown-up lions below its object wave now and then.
class WavingParents : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("waveSeconds", &WavingParents::waveSeconds_); }

 private:
  // Neither a blink nor a wave rasterises anything as it first shows.
  void OnActivate() override {
    for (const Ref<Skeleton>& lion : Self().GetAllInChildren<Skeleton>()) {
      lion->Prepare(kRest);
      lion->Prepare(kWave);
    }
    Start(&WavingParents::WaveAndRest);
  }

  Routine WaveAndRest() {
    co_await Seconds(kFirstWaveDelay);
    for (;;) {
      Play(kWave);
      co_await Seconds(waveSeconds_);
      Play(kRest);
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
