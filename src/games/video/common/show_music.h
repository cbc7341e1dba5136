#pragma once

#include "engine/core/ref.h"

namespace tovin {

class AudioSource;

// Keeps a phase's music to the music switch: stopped while music is off, playing (from where it was) while
// on.
void PlayMusicIfOn(const Ref<AudioSource>& music);

}  // namespace tovin
