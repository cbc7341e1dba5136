#include "playroom/cast/room_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(TovinRoomAudioController);

void TovinRoomAudioController::Describe(Schema& schema) {
  schema.Field("audioSource", &TovinRoomAudioController::audioSource);
}

void TovinRoomAudioController::OnCreate() {
  if (!Instance) Instance = this;
}

Routine TovinRoomAudioController::PlayClip(AudioClip audioClip, float Delay, bool Loop) {
  co_await Seconds(Delay);
  if (!audioClip || !audioSource) co_return;
  if (Loop) audioSource->loop = true;
  audioSource->Play(audioClip);
}

void TovinRoomAudioController::StopLoopAudio() {
  if (!audioSource || !audioSource->IsPlaying()) return;
  audioSource->loop = false;
  audioSource->Stop();
}

}  // namespace tovin
