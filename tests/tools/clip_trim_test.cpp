// How the content tool finds where a clip's sound begins and ends.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "content/sound/audio.h"

namespace tovin::tool {
namespace {

constexpr float kToneSeconds = 0.2f;

using Signal = float (*)(size_t frame);

// A synthesiser's near-silence: nothing, but for a sample now and then a fiftieth of the tone's peak.
float Hiss(size_t frame) { return frame % 480 == 0 ? 0.01f : 0; }
// A soft beginning, as an "f" is before its vowel: 45 dB below the tone, and leading up to it.
float Breath(size_t frame) { return frame % 2 ? 0.002f : -0.002f; }
float Tone(size_t frame) {
  return 0.5f * std::sin(2 * std::numbers::pi_v<float> * 440 * frame / kSampleRate);
}

void Append(Audio& audio, float seconds, Signal signal) {
  const size_t start = audio.Frames();
  for (size_t i = 0; i < seconds * kSampleRate; ++i) audio.samples.push_back(signal(start + i));
}

TEST(ClipTrim, CutsTheHissAroundASoundButKeepsItsSoftBeginning) {
  for (const float breathSeconds : {0.f, 0.1f}) {
    Audio audio;
    Append(audio, 0.35f, Hiss);
    Append(audio, breathSeconds, Breath);
    Append(audio, kToneSeconds, Tone);
    Append(audio, 0.3f, Hiss);
    TrimSilence(audio);
    EXPECT_NEAR(audio.Seconds(), breathSeconds + kToneSeconds, 0.03f) << breathSeconds << " s of breath";
  }
}

}  // namespace
}  // namespace tovin::tool
