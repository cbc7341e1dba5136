// What all sound shares: the device, the master volume and the record of what was played.
#pragma once

#include <string>
#include <vector>

namespace tovin {

// Keeps the sound device open while it lives. Without one the game plays silently with the same timing.
class SoundDevice {
 public:
  // Logs a warning when there is no device to open.
  SoundDevice();
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  bool IsOpen() const { return id_ != 0; }

 private:
  unsigned id_ = 0;
};

float MasterVolume();
void SetMasterVolume(float volume);

// Holds every sound where it is, for when the game itself is paused.
void SetAudioPaused(bool paused);
bool IsAudioPaused();

// The names of the clips started since the last call, oldest first. A clip starts late in the frame in which
// it is played; those of muted sources are left out.
std::vector<std::string> TakeHeardClips();

}  // namespace tovin
