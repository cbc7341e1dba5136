// The garden's spoken lines. English speaks them in the speaker's own voice from the garden pack's recipes,
// named as the sound board asks for them; every other language from its phrases.txt, under the ids below,
// which stand there under a comment naming the garden.
#pragma once

#include <span>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace tovin {

struct GardenLine {
  std::string_view clip;  // The pack's name for the English line.
  std::string_view phrase;
};

std::span<const GardenLine> GardenLines();
// The phrase id of a pack clip that is a spoken line, or empty for a sound that every language shares.
std::string_view GardenLinePhrase(std::string_view packName);
// The clip of that pack name as the interface language says it: a line from the language's pack, where it
// has one; anything else, and English, as the garden's pack has it.
AudioClip InInterfaceLanguage(std::string_view packName, AudioClip english);

}  // namespace tovin
