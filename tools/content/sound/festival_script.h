// Turns a speech into Scheme for Festival.
#pragma once

#include "content/sound/speech.h"

namespace tovin::tool {

// Phonemes in round brackets at either end of a speech are spoken, to shape their neighbours, and then cut
// off.
struct FestivalScript {
  std::string scheme;
  int cutAtStart = 0;
  int cutAtEnd = 0;
};

// The script saves the sound in `wave` and the time at which each phoneme ends in `timings`.
FestivalScript WriteFestivalScript(const Speech& speech, float rate, const Path& wave, const Path& timings);

}  // namespace tovin::tool
