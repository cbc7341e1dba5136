/*
 * Reads sound cues from scene data and finds a clip by name; if two cues share a name, the earlier
 * one wins.
 */
#include "characters/lion/sound_cue.h"

#include <algorithm>

#include "engine/scene/schema.h"

namespace tovin {

void SoundCue::Describe(Schema& schema) {
  schema.Field("event", &SoundCue::event).Field("clip", &SoundCue::clip);
}

AudioClip SoundCue::Find(const std::vector<SoundCue>& cues, std::string_view event) {
  const auto cue = std::ranges::find(cues, event, &SoundCue::event);
  return cue == cues.end() ? AudioClip() : cue->clip;
}

}  // namespace tovin
