// How a clip is made. docs/content.md describes the text that these are read from.
#pragma once

#include <optional>
#include <variant>

#include "content/sound/score.h"
#include "content/sound/speech.h"

namespace tovin::tool {

// All clips of a kind are equally loud.
struct SoundKind {
  std::string_view name;
  float loudness;
  int channels;
};

inline constexpr SoundKind kSpeech{"speech", -16, 1};
inline constexpr SoundKind kEffect{"effect", -20, 1};
inline constexpr SoundKind kMusic{"music", -23, 2};
inline constexpr SoundKind kAmbience{"ambience", -28, 1};
inline constexpr SoundKind kSoundKinds[] = {kSpeech, kEffect, kMusic, kAmbience};

struct Step {
  struct Synth {
    Arguments arguments;
  };
  struct Use {
    std::string name;
  };
  struct Recording {
    Path file;
  };
  struct Pause {
    float seconds;
  };
  // Applies the step's effects to everything before it.
  struct Then {};

  std::variant<Speech, Score, Synth, Use, Recording, Pause, Then> what;
  Place place;
  std::optional<float> at;  // Without it, the step follows the one before.
  float gain = 0;           // Decibels.
  Arguments effects;
};

struct Recipe {
  std::string pack;
  std::string name;
  Place place;
  std::vector<Step> steps;
  SoundKind kind = kEffect;
  float loopSeconds = 0;
};

std::vector<Recipe> ReadRecipes(const Path& file, const std::string& pack);

}  // namespace tovin::tool
