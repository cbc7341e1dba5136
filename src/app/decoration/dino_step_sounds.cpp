/*
 * Each call of the step handler picks one of two clips by a flag, plays it if sound is on, and
 * flips the flag for the next call.
 */
#include "app/settings/child_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Plays a toy dinosaur's left and right steps in turn.
class DinoStepSounds : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("DinoSound1", &DinoStepSounds::DinoSound1)
        .Field("DinoSound2", &DinoStepSounds::DinoSound2)
        .Field("_DinoAudioSource", &DinoStepSounds::_DinoAudioSource)
        .Handler("PlayDinoStepSound", &DinoStepSounds::PlayDinoStepSound);
  }

 private:
  void PlayDinoStepSound() {
    const AudioClip& step = leftFoot ? DinoSound1 : DinoSound2;
    if (step && ChildSettings::SoundIsOn()) _DinoAudioSource->PlayOneShot(step);
    // Flips even when nothing was played, so the order follows the calls, not the sounds heard.
    leftFoot = !leftFoot;
  }

  AudioClip DinoSound1, DinoSound2;
  Ref<AudioSource> _DinoAudioSource;
  bool leftFoot = true;
};
TOVIN_COMPONENT(DinoStepSounds);

}  // namespace
}  // namespace tovin
