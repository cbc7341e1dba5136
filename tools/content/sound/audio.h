// Sound in memory, and the arithmetic done on it.
#pragma once

#include <cstdlib>
#include <vector>

namespace tovin::tool {

inline constexpr int kSampleRate = 48000;

struct Audio {
  int channels = 1;
  std::vector<float> samples;  // Interleaved; full scale is 1.

  size_t Frames() const { return samples.size() / channels; }
  float Seconds() const { return static_cast<float>(Frames()) / kSampleRate; }
};

float Peak(const Audio& audio);
// How loud the louder moments seem, in decibels below full scale; pauses and tails do not count.
float Loudness(const Audio& audio);

void Scale(Audio& audio, float factor);
void Amplify(Audio& audio, float decibels);
// Lengthens `mix` if need be.
void MixIn(Audio& mix, const Audio& layer, float startSeconds);
// Keeps one stretch, fading at both ends so that the cuts do not click.
void Cut(Audio& audio, float fromSeconds, float toSeconds, float fadeInSeconds, float fadeOutSeconds);
void TrimSilence(Audio& audio, bool keepStart = false);
// Makes it exactly this long, with whatever rings on past the end heard at the start.
void FoldIntoLoop(Audio& audio, float seconds);
// Brings it to this loudness, easing down any peak that would then clip.
void Master(Audio& audio, float loudness);

}  // namespace tovin::tool
