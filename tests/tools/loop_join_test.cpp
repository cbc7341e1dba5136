// A clip that plays round and round, as a player hears it come back to its start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sound/codec.h"
#include "decoded_clip.h"

namespace tovin::tool {
namespace {

// A chord that repeats exactly every second, loud enough to be music rather than hiss.
Audio RoundChord() {
  Audio audio{2};
  for (int frame = 0; frame < kSampleRate; ++frame) {
    const float t = static_cast<float>(frame) / kSampleRate;
    float sample = 0;
    for (const float hertz : {196.f, 247.f, 294.f})
      sample += 0.15f * std::sin(2 * std::numbers::pi_v<float> * hertz * t);
    audio.samples.insert(audio.samples.end(), {sample, sample});
  }
  return audio;
}

// The largest difference between what is heard and what was meant, over `frames` from `from`.
float WorstError(const Audio& heard, const Audio& meant, size_t from, size_t frames) {
  float worst = 0;
  for (size_t i = from * meant.channels; i < (from + frames) * meant.channels; ++i)
    worst = std::max(worst, std::abs(heard.samples[i] - meant.samples[i]));
  return worst;
}

TEST(LoopJoin, ALoopStartsAsTrueAsItGoesOnSoItsEndRunsIntoItsStartWithoutAClick) {
  const Audio chord = RoundChord();
  Scratch scratch;
  const DecodedClip clip = DecodeClip(EncodeOpusLoop(chord, "music", scratch, {}));
  ASSERT_EQ(clip.audio.Frames(), chord.Frames()) << "the lead-in is heard";
  // The first 10 ms after the join are no further from the chord than any stretch of the rest.
  constexpr size_t kJoin = 480;
  const float atTheJoin = WorstError(clip.audio, chord, 0, kJoin);
  const float elsewhere = WorstError(clip.audio, chord, kJoin, chord.Frames() - kJoin);
  EXPECT_LE(atTheJoin, elsewhere);
}

}  // namespace
}  // namespace tovin::tool
