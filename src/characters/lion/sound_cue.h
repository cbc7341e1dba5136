#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace tovin {

class Schema;

// The clip that goes with a name: <cue event="Flute" clip="show/flute"/>
struct SoundCue {
  std::string event;
  AudioClip clip;

  static void Describe(Schema& schema);
  // None when no cue has that name.
  static AudioClip Find(const std::vector<SoundCue>& cues, std::string_view event);
};

}  // namespace tovin
