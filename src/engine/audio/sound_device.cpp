/*
 * Opens the default SDL output and feeds it from one mixer, which SDL's audio callback pulls
 * samples from. The constructor gives SDL the mixer's address and publishes the mixer only once
 * the device is open, so DeviceMixer() is null until then and again after the destructor.
 */
#include <SDL.h>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace tovin {
namespace {

constexpr int kBufferFrames = 1024;

std::unique_ptr<Mixer> deviceMixer;

void FillBuffer(void* mixer, Uint8* buffer, int bytes) {
  static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

}  // namespace

Mixer* DeviceMixer() { return deviceMixer.get(); }

SoundDevice::SoundDevice() {
  auto mixer = std::make_unique<Mixer>();
  const SDL_AudioSpec wanted{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = kChannels,
                             .samples = kBufferFrames,
                             .callback = FillBuffer,
                             .userdata = mixer.get()};
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  SDL_AudioSpec obtained{};
  if (started) id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (!IsOpen()) {
    LogWarning("No sound device, so the game will be silent: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // SDL opens a device paused, so these fields are set before the first callback reads them. The
  // move below keeps the mixer's address, which SDL holds.
  mixer->deviceBufferFrames = obtained.samples;
  mixer->masterGain = MasterVolume();
  mixer->paused = IsAudioPaused();
  deviceMixer = std::move(mixer);
  SDL_PauseAudioDevice(id_, 0);
}

SoundDevice::~SoundDevice() {
  if (!IsOpen()) return;
  // Closing ends the callbacks, so the mixer is freed only after it.
  SDL_CloseAudioDevice(id_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  deviceMixer.reset();
}

}  // namespace tovin
