/*
 * Plays clips on the rooms' shared source after a delay, and ends a loop there; the first
 * controller created becomes Instance.
 */
#include "playroom/cast/room_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(RoomAudio);
// The name in the rooms' pack as devices keep it.
TOVIN_COMPONENT_FORMERLY(RoomAudio, TovinRoomAudioController);

void RoomAudio::Describe(Schema& schema) { schema.Field("audioSource", &RoomAudio::audioSource); }

void RoomAudio::OnCreate() {
  if (!Instance) Instance = this;
}

Routine RoomAudio::PlayClip(AudioClip audioClip, float Delay, bool Loop) {
  co_await Seconds(Delay);
  if (!audioClip || !audioSource) co_return;
  if (Loop) audioSource->loop = true;
  audioSource->Play(audioClip);
}

void RoomAudio::StopLoopAudio() {
  if (!audioSource || !audioSource->IsPlaying()) return;
  // Play keeps whatever looping setting it finds, so it is cleared here or the next single clip
  // would repeat.
  audioSource->loop = false;
  audioSource->Stop();
}

}  // namespace tovin
