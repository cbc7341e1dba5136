/*
 * Mixes voices into stereo blocks and limits the sum. Render hands out ready_ and calls NextBlock
 * when it is used up; NextBlock mixes a new block, which waits in ahead_ while the one before it
 * is played. That delay lets the gain come down before a peak arrives. Add touches only the
 * arrivals, under a mutex, and MixVoices moves them over.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/geometry.h"

namespace tovin {
namespace {

constexpr float kCeiling = 0.97f;
constexpr float kRecoveryPerBlock = 0.01f;

void AddRamped(SoundBlock& to, const SoundBlock& from, float firstGain, float lastGain) {
  for (size_t i = 0; i < to.size(); ++i) {
    to[i] += from[i] * Lerp(firstGain, lastGain, static_cast<float>(i / kChannels) / kBlockFrames);
  }
}

float SafeGain(const SoundBlock& block) {
  float peak = kCeiling;
  for (float sample : block) peak = std::max(peak, std::abs(sample));
  return kCeiling / peak;
}

}  // namespace

bool Voice::MixInto(SoundBlock& mix, float masterGain, bool allPaused) {
  const bool ending = stopped;
  const bool held = ending || paused || allPaused;
  // Already silent: a paused voice keeps its place by not reading, and a stopped one leaves. A
  // held voice that is still audible gets one more block, which fades it to zero.
  if (held && lastGain_ == 0) return !ending;

  const float target = held ? 0 : gain * masterGain;
  if (!source_ && !stream_) {
    stream_.emplace(clip_.OpusBytes());
    // A clip's own beginning keeps its attack; one joined in the middle fades in.
    if (start_ > 0) {
      stream_->Seek(start_);
    } else {
      lastGain_ = target;
    }
  }
  SoundBlock block{};
  const bool more = (source_ ? source_->Read(block) : stream_->Read(block, loop)) == block.size();
  AddRamped(mix, block, lastGain_, target);
  lastGain_ = target;
  return more && !ending;
}

void Mixer::Add(std::shared_ptr<Voice> voice) {
  const std::lock_guard lock(arrivalsMutex_);
  arrivals_.push_back(std::move(voice));
}

void Mixer::Render(std::span<float> samples) {
  for (float& sample : samples) {
    if (readyUsed_ == ready_.size()) NextBlock();
    sample = ready_[readyUsed_++];
  }
}

SoundBlock Mixer::MixVoices() {
  {
    const std::lock_guard lock(arrivalsMutex_);
    voices_.insert(voices_.end(), arrivals_.begin(), arrivals_.end());
    arrivals_.clear();
  }
  SoundBlock mix{};
  std::erase_if(voices_, [&](const auto& voice) { return !voice->MixInto(mix, masterGain, paused); });
  return mix;
}

void Mixer::NextBlock() {
  const SoundBlock next = MixVoices();
  // limiterGain_ was already low enough for ahead_, so with both ends of the ramp low enough its
  // middle is too. If next peaks at 1.94, the gain is at most 0.5 by the time ahead_ ends.
  const float gain = std::min({limiterGain_ + kRecoveryPerBlock, SafeGain(ahead_), SafeGain(next)});
  ready_ = {};
  AddRamped(ready_, ahead_, limiterGain_, gain);
  readyUsed_ = 0;
  limiterGain_ = gain;
  ahead_ = next;
}

}  // namespace tovin
