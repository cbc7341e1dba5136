// Moves audio through sox and opusenc.
#pragma once

#include "content/core/programs.h"
#include "content/sound/audio.h"

namespace tovin::tool {

// `input` is what sox reads: a file, or "-n" when the effects begin with "synth".
Audio Sox(const Arguments& input, const Arguments& effects, int channels, Scratch& scratch,
          const Place& cause);
void ApplyEffects(Audio& audio, const Arguments& effects, Scratch& scratch, const Place& cause);
// The same audio always gives the same bytes.
std::string EncodeOpus(const Audio& audio, std::string_view genre, Scratch& scratch, const Place& cause);
// The same for a clip that plays round and round: its end runs into its start without a click.
std::string EncodeOpusLoop(const Audio& audio, std::string_view genre, Scratch& scratch, const Place& cause);

}  // namespace tovin::tool
