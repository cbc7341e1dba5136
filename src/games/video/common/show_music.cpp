/*
 * Applies the music switch to one source, ignoring an empty reference and leaving music that
 * already plays undisturbed.
 */
#include "games/video/common/show_music.h"

#include "app/settings/child_settings.h"
#include "engine/audio/audio_source.h"

namespace tovin {

void PlayMusicIfOn(const Ref<AudioSource>& music) {
  if (!music) return;
  if (!ChildSettings::MusicIsOn()) {
    music->Stop();
  } else if (!music->IsPlaying()) {
    music->Play();
  }
}

}  // namespace tovin
