/*
 * Keeps the master volume and the pause flag for the run and passes each change on to the mixer if
 * there is one, so both can be read back without a device.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/core/geometry.h"
#include "engine/core/run.h"

namespace tovin {
namespace {

float& masterVolume = PerRun(1.f);
bool& allPaused = PerRun(false);

}  // namespace

float MasterVolume() { return masterVolume; }

void SetMasterVolume(float volume) {
  masterVolume = Clamp01(volume);
  if (Mixer* mixer = DeviceMixer()) mixer->masterGain = masterVolume;
}

bool IsAudioPaused() { return allPaused; }

void SetAudioPaused(bool paused) {
  allPaused = paused;
  if (Mixer* mixer = DeviceMixer()) mixer->paused = paused;
}

}  // namespace tovin
