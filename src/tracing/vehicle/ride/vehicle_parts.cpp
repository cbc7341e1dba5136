// Small components for the templates of the vehicles and of their markers.
#include "app/settings/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "games/common/voices.h"
#include "tracing/vehicle/ride/vehicle_ride.h"

namespace tovin {
namespace {

// Sounds the horn and starts the engine whenever the vehicle is shown.
class FunTracingVechilesAudioControl : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("horn", &FunTracingVechilesAudioControl::_hornClip); }

 private:
  void OnActivate() override { Start(&FunTracingVechilesAudioControl::SetAudio); }

  Routine SetAudio() {
    co_await NextFrame();
    if (!Constants::SoundIsOn()) co_return;
    PlaySound(_hornClip);
    if (const Ref<AudioSource> engine = Self().Get<AudioSource>()) engine->Play();
  }

  AudioClip _hornClip;
};
TOVIN_COMPONENT(FunTracingVechilesAudioControl);

// Switches a vehicle's trail on once it is under way.
class PlaneTrailControl : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("trail", &PlaneTrailControl::_trailObject); }

 private:
  static constexpr float kDelay = 0.3f;

  void OnActivate() override { CallAfter(kDelay, &PlaneTrailControl::SetActiveTrail); }
  void OnDeactivate() override {
    CancelCalls();
    if (_trailObject) _trailObject->SetActive(false);
  }
  void SetActiveTrail() { _trailObject->SetActive(true); }

  Ref<Object> _trailObject;
};
TOVIN_COMPONENT(PlaneTrailControl);

// Shows part of a marker while the vehicle is near it: at the start until it has left, at the end as it
// arrives.
class FunTracingMaskcontrol : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("Mask", &FunTracingMaskcontrol::Mask)
        .Field("IsStartingButton", &FunTracingMaskcontrol::IsStartingButton);
  }

 private:
  Event<>& Cue() const {
    return IsStartingButton ? Path_Movement_Spline::OnStartOfAnimation
                            : Path_Movement_Spline::OnEndOfAnimation;
  }
  void OnActivate() override {
    Mask->SetActive(IsStartingButton);
    Cue().Add(this, [this] { Mask->SetActive(!IsStartingButton); });
  }
  void OnDeactivate() override { Cue().Remove(this); }

  Ref<Object> Mask;
  bool IsStartingButton = false;
};
TOVIN_COMPONENT(FunTracingMaskcontrol);

}  // namespace
}  // namespace tovin
