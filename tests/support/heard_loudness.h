// How loud a clip is as a source plays it in the game, by the content tool's own measure.
#pragma once

#include <cmath>
#include <string>

#include "content/sound/recipe.h"
#include "engine/audio/audio_source.h"
#include "tools/decoded_clip.h"

namespace tovin {

inline constexpr float kEffectLoudness = tool::kEffect.loudness;
// Clips of one kind differ by this much at most.
inline constexpr float kLoudnessSpread = 1.5f;

inline float HeardLoudness(const AudioClip& clip, const AudioSource& source) {
  const tool::Audio audio = tool::DecodeClip(std::string(clip.OpusBytes())).audio;
  return tool::Loudness(audio) + 20 * std::log10(source.volume);
}

}  // namespace tovin
