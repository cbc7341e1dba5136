#include "content/sound/audio.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace tovin::tool {
namespace {

constexpr float kAudibleWindowSeconds = 0.005f;
// In power, below the loudest window. A sound begins where it is this loud...
constexpr double kHeardBelowLoudest = 1e-4;  // -40 dB.
// ...or earlier, with the soft beginning that leads up to it; and ends where its tail has faded below this.
constexpr double kRingsBelowLoudest = 1e-5;  // -50 dB.
constexpr float kCeiling = 0.7f;             // Leaves room for the encoder's overshoot.
constexpr float kFadeInSeconds = 0.002f;
constexpr float kFadeOutSeconds = 0.012f;
constexpr float kLimiterAttackSeconds = 0.004f;
constexpr float kLimiterReleaseSeconds = 0.05f;
constexpr size_t kHopFrames = kSampleRate / 40;
constexpr size_t kHopsInWindow = 4;
constexpr double kGateBelowLoudest = 0.05;  // -13 dB.

size_t FramesIn(float seconds) { return std::lround(static_cast<double>(seconds) * kSampleRate); }

struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;

  double operator()(double in) {
    const double out = b0 * in + z1;
    z1 = b1 * in - a1 * out + z2;
    z2 = b2 * in - a2 * out;
    return out;
  }
};

// Energy in short steps, after the ear's weighting of ITU-R BS.1770.
std::vector<double> WeightedEnergy(const Audio& audio) {
  std::vector<double> hops(audio.Frames() / kHopFrames + kHopsInWindow);
  for (int channel = 0; channel < audio.channels; ++channel) {
    Biquad shelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
    Biquad highPass{1, -2, 1, -1.99004745483398, 0.99007225036621};
    for (size_t frame = 0; frame < audio.Frames(); ++frame) {
      const double value = highPass(shelf(audio.samples[frame * audio.channels + channel]));
      hops[frame / kHopFrames] += value * value;
    }
  }
  return hops;
}

// Where the sound is: from the first short window in which it is heard, back over the quieter ones that lead
// up to it (the "f" before a vowel), to the last in which it still rings. Levels over windows, not samples,
// so that the odd loud sample in a synthesiser's hiss does not count as sound.
std::pair<size_t, size_t> AudibleFrames(const Audio& audio) {
  const size_t window = FramesIn(kAudibleWindowSeconds);
  std::vector<double> power(audio.Frames() / window + 1);
  for (size_t i = 0; i < audio.samples.size(); ++i) {
    power[i / audio.channels / window] += static_cast<double>(audio.samples[i]) * audio.samples[i];
  }
  const double loudest = std::ranges::max(power);
  const auto below = [&](size_t i, double floor) { return power[i] <= loudest * floor; };
  size_t first = 0;
  while (first < power.size() && below(first, kHeardBelowLoudest)) ++first;
  if (first == power.size()) return {0, 0};
  while (first > 0 && !below(first - 1, kRingsBelowLoudest)) --first;
  size_t last = power.size() - 1;
  while (below(last, kRingsBelowLoudest)) --last;
  return {first * window, std::min((last + 1) * window, audio.Frames())};
}

void ScaleFrame(Audio& audio, size_t frame, float factor) {
  for (int channel = 0; channel < audio.channels; ++channel)
    audio.samples[frame * audio.channels + channel] *= factor;
}

void Limit(Audio& audio) {
  std::vector<float> gain(audio.Frames(), 1);
  for (size_t i = 0; i < audio.samples.size(); ++i) {
    const float level = std::abs(audio.samples[i]);
    if (level > kCeiling) gain[i / audio.channels] = std::min(gain[i / audio.channels], kCeiling / level);
  }
  const float attack = 1.f / FramesIn(kLimiterAttackSeconds);
  const float release = 1.f / FramesIn(kLimiterReleaseSeconds);
  for (size_t i = gain.size(); i-- > 1;) gain[i - 1] = std::min(gain[i - 1], gain[i] + attack);
  for (size_t i = 1; i < gain.size(); ++i) gain[i] = std::min(gain[i], gain[i - 1] + release);
  for (size_t i = 0; i < gain.size(); ++i) ScaleFrame(audio, i, gain[i]);
}

}  // namespace

float Peak(const Audio& audio) {
  float peak = 0;
  for (const float sample : audio.samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Loudness(const Audio& audio) {
  const std::vector<double> hops = WeightedEnergy(audio);
  std::vector<double> windows;
  for (auto hop = hops.begin(); hops.end() - hop >= static_cast<int>(kHopsInWindow); ++hop) {
    windows.push_back(std::reduce(hop, hop + kHopsInWindow) / (kHopsInWindow * kHopFrames * audio.channels));
  }
  const double gate = std::ranges::max(windows) * kGateBelowLoudest;
  std::erase_if(windows, [gate](double power) { return power < gate; });
  return static_cast<float>(10 * std::log10(std::reduce(windows.begin(), windows.end()) / windows.size()));
}

void Scale(Audio& audio, float factor) {
  for (float& sample : audio.samples) sample *= factor;
}

void Amplify(Audio& audio, float decibels) { Scale(audio, std::pow(10.f, decibels / 20)); }

void MixIn(Audio& mix, const Audio& layer, float startSeconds) {
  const size_t start = FramesIn(startSeconds) * mix.channels;
  mix.samples.resize(std::max(mix.samples.size(), start + layer.samples.size()));
  for (size_t i = 0; i < layer.samples.size(); ++i) mix.samples[start + i] += layer.samples[i];
}

void Cut(Audio& audio, float fromSeconds, float toSeconds, float fadeInSeconds, float fadeOutSeconds) {
  const size_t end = std::min(FramesIn(toSeconds), audio.Frames());
  const size_t start = std::min(FramesIn(fromSeconds), end);
  audio.samples.resize(end * audio.channels);
  audio.samples.erase(audio.samples.begin(), audio.samples.begin() + start * audio.channels);
  const size_t frames = audio.Frames();
  const size_t fadeIn = std::min(FramesIn(fadeInSeconds), frames / 4);
  const size_t fadeOut = std::min(FramesIn(fadeOutSeconds), frames / 4);
  for (size_t i = 0; i < fadeIn; ++i) ScaleFrame(audio, i, static_cast<float>(i) / fadeIn);
  for (size_t i = 0; i < fadeOut; ++i) ScaleFrame(audio, frames - 1 - i, static_cast<float>(i) / fadeOut);
}

void TrimSilence(Audio& audio, bool keepStart) {
  const auto [from, to] = AudibleFrames(audio);
  const float fromSeconds = static_cast<float>(from) / kSampleRate;
  Cut(audio, keepStart ? 0 : std::max(0.f, fromSeconds - kFadeInSeconds),
      static_cast<float>(to) / kSampleRate + kFadeOutSeconds, kFadeInSeconds, kFadeOutSeconds);
}

void FoldIntoLoop(Audio& audio, float seconds) {
  const size_t length = FramesIn(seconds) * audio.channels;
  for (size_t i = length; i < audio.samples.size(); ++i) audio.samples[i % length] += audio.samples[i];
  audio.samples.resize(length);
}

void Master(Audio& audio, float loudness) {
  // Limiting takes some loudness back, so a spiky sound needs a few rounds.
  constexpr int kMostRounds = 12;
  constexpr float kCloseEnough = 0.2f;
  float shortfall = loudness - Loudness(audio);
  for (int round = 0; round < kMostRounds; ++round) {
    Amplify(audio, shortfall);
    Limit(audio);
    shortfall = loudness - Loudness(audio);
    if (std::abs(shortfall) < kCloseEnough) break;
  }
}

}  // namespace tovin::tool
