// Music in abc notation, played by FluidSynth.
#pragma once

#include "content/core/programs.h"
#include "content/sound/audio.h"

namespace tovin::tool {

struct Score {
  std::string abc;
  // With line 0 the score is that whole file, and its errors name their own lines.
  Place place;
};

// From "INSTRUMENT [tempo=N] NOTES".
Score ParsePhrase(std::string_view text, const Place& place);
Audio Perform(const Score& score, int channels, Scratch& scratch);

}  // namespace tovin::tool
