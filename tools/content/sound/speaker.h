#pragma once

#include <map>
#include <span>

#include "content/core/programs.h"
#include "content/sound/audio.h"
#include "content/sound/festival_script.h"

namespace tovin::tool {

// Synthesises speech. Festival takes longer to start than to speak, so it is given many speeches at a time.
class Speaker {
 public:
  // Does the synthesis, on all cores.
  Speaker(const std::vector<Speech>& speeches, Scratch& scratch);

  // The sound of one of those speeches.
  Audio Say(const Speech& speech, int channels) const;

 private:
  struct Take {
    Speech speech;
    Path wave;
    Path timings;
    FestivalScript script;
  };

  void RunEspeak(const Take& take) const;
  void RunFestival(std::span<const Take* const> takes) const;

  Scratch& scratch_;
  std::map<std::string, Take> takes_;
};

}  // namespace tovin::tool
