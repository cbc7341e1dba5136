// What is said, and in which voice.
#pragma once

#include "content/core/source.h"

namespace tovin::tool {

struct Voice {
  enum class Engine { kFestival, kEspeak };

  Engine engine = Engine::kFestival;
  std::string name;
  float pitch = 0;  // Semitones.
  float pace = 1;   // Below 1 is slower.
  Place place;      // Of the setting that chose it, if a source did.
};

struct Speech {
  Voice voice;
  std::string text;
  Place place;

  // Equal for two speeches that sound the same.
  std::string Describe() const;
};

// From "festival NAME" or "espeak NAME", then any `pitch=` and `pace=`.
Voice ParseVoice(std::string_view text, const Place& place);
// The narrator or one of the cast.
Voice CharacterVoice(std::string_view character, const Place& place);
// Any `pitch=` and `pace=` before the words adjust the voice's own.
Speech ParseSpeech(Voice voice, std::string_view text, const Place& place);

}  // namespace tovin::tool
