#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/opus_stream.h"

namespace tovin {

// The mixer works in blocks of about 5 ms. Every change of gain is spread over one, so that nothing clicks.
inline constexpr int kBlockFrames = 256;
using SoundBlock = std::array<float, kBlockFrames * kChannels>;

// Sound that is made as it is played, such as a video's. Read on the device's thread.
class SampleSource {
 public:
  virtual ~SampleSource() = default;
  // Fills `samples` with interleaved stereo and returns how many it wrote: fewer only at the end.
  virtual size_t Read(std::span<float> samples) = 0;
};

// A clip on its way to the device. The game sets the public fields; the device's thread does the rest.
class Voice {
 public:
  Voice(AudioClip clip, float position) : clip_(std::move(clip)), start_(position) {}
  explicit Voice(std::shared_ptr<SampleSource> source) : source_(std::move(source)) {}

  std::atomic<float> gain = 1;
  std::atomic<bool> loop = false;
  std::atomic<bool> paused = false;
  std::atomic<bool> stopped = false;

  // Adds its next block to `mix`. False once it has no more to play.
  bool MixInto(SoundBlock& mix, float masterGain, bool allPaused);

 private:
  AudioClip clip_;
  float start_;
  std::optional<OpusStream> stream_;
  std::shared_ptr<SampleSource> source_;
  float lastGain_ = 0;
};

// Adds the voices up, and turns the sum down just ahead of any peak that would clip.
class Mixer {
 public:
  std::atomic<float> masterGain = 1;
  std::atomic<bool> paused = false;
  // Set by the device: how many frames it takes at a time, and so how far what it plays lags behind.
  std::atomic<int> deviceBufferFrames = 0;

  // From a voice's reading a sample to its being heard: the look-ahead block and the device's buffer.
  double LatencySeconds() const {
    return static_cast<double>(kBlockFrames + deviceBufferFrames) / kSampleRate;
  }

  void Add(std::shared_ptr<Voice> voice);
  // Interleaved stereo, of any length.
  void Render(std::span<float> samples);

 private:
  SoundBlock MixVoices();
  void NextBlock();

  std::mutex arrivalsMutex_;
  std::vector<std::shared_ptr<Voice>> arrivals_;
  std::vector<std::shared_ptr<Voice>> voices_;
  SoundBlock ahead_{};
  SoundBlock ready_{};
  size_t readyUsed_ = ready_.size();
  float limiterGain_ = 1;
};

// Null while no sound device is open.
Mixer* DeviceMixer();

}  // namespace tovin
