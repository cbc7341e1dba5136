// Small components for the templates of the vehicles and of their markers.
#include "app/settings/child_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "games/common/voices.h"
#include "tracing/vehicle/ride/vehicle_ride.h"

namespace tovin {
namespace {

// Sounds the horn and starts the engine whenever the vehicle is shown.
class VehicleSounds : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("horn", &VehicleSounds::_hornClip); }

 private:
  void OnActivate() override { Start(&VehicleSounds::SetAudio); }

  Routine SetAudio() {
    co_await NextFrame();
    if (!ChildSettings::SoundIsOn()) co_return;
    PlaySound(_hornClip);
    if (const Ref<AudioSource> engine = Self().Get<AudioSource>()) engine->Play();
  }

  AudioClip _hornClip;
};
// One of the small parts of the vehicles' and markers' templates, kept in one place.
TOVIN_COMPONENT(VehicleSounds);
TOVIN_COMPONENT_FORMERLY(VehicleSounds, FunTracingVechilesAudioControl);

// Switches a vehicle's trail on once it is under way.
class VehicleTrail : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("trail", &VehicleTrail::_trailObject); }

 private:
  static constexpr float kDelay = 0.3f;

  void OnActivate() override { CallAfter(kDelay, &VehicleTrail::SetActiveTrail); }
  void OnDeactivate() override {
    CancelCalls();
    if (_trailObject) _trailObject->SetActive(false);
  }
  void SetActiveTrail() { _trailObject->SetActive(true); }

  Ref<Object> _trailObject;
};
// One of the small parts of the vehicles' and markers' templates, kept in one place.
TOVIN_COMPONENT(VehicleTrail);
TOVIN_COMPONENT_FORMERLY(VehicleTrail, PlaneTrailControl);

// Shows part of a marker while the vehicle is near it: at the start until it has left, at the end as it
// arrives.
class MarkerMask : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("Mask", &MarkerMask::Mask).Field("IsStartingButton", &MarkerMask::IsStartingButton);
  }

 private:
  void OnActivate() override {
    Mask->SetActive(IsStartingButton);
    ride_ = Self().GetInParents<VehicleRide>();
    if (ride_) Cue().Add(this, [this] { Mask->SetActive(!IsStartingButton); });
  }
  void OnDeactivate() override {
    if (ride_) Cue().Remove(this);
  }
  Event<>& Cue() const { return IsStartingButton ? ride_->leftTheStart : ride_->nearsTheEnd; }

  Ref<VehicleRide> ride_;  // Whose markers these are.
  Ref<Object> Mask;
  bool IsStartingButton = false;
};
// One of the small parts of the vehicles' and markers' templates, kept in one place.
TOVIN_COMPONENT(MarkerMask);
TOVIN_COMPONENT_FORMERLY(MarkerMask, FunTracingMaskcontrol);

}  // namespace
}  // namespace tovin
