#include "app/settings/child_settings.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Silences the game while it is paused, and plays a scene's own background sound, if it has one, by the
// active child's music switch.
class DeviceAudioListener : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("SoundBG", &DeviceAudioListener::SoundBG); }

 private:
  static constexpr float kStartDelay = 0.05f;

  void OnFirstFrame() override { CallAfter(kStartDelay, &DeviceAudioListener::PlayBGSound); }
  void OnPause(bool paused) override { SetMasterVolume(paused ? 0 : 1); }

  void PlayBGSound() {
    if (!SoundBG) return;
    if (ChildSettings::kMusic.Get() != 0) return SoundBG->Stop();
    SoundBG->Play();
  }

  Ref<AudioSource> SoundBG;
};

TOVIN_COMPONENT(DeviceAudioListener);

}  // namespace
}  // namespace tovin
