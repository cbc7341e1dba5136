/*
 * Answers a tap on a music toy, whose name serves both as the animation to play and, through a
 * table, as the number of its tune on the sound board.
 */
#include "garden/screen/music_toys.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "garden/sound/garden_sound_board.h"

namespace tovin {

TOVIN_COMPONENT(MusicToys);
TOVIN_COMPONENT_FORMERLY(MusicToys, ZorurIrovazMusicToys);

void MusicToys::Describe(Schema& schema) {
  schema.Handler("OnMusicToyButtonClick", &MusicToys::OnMusicToyButtonClick);
}

int MusicToys::SoundIndexOf(std::string_view toyName) const {
  const auto found = toyAudioIndices.find(toyName);
  return found != toyAudioIndices.end() ? found->second : 0;
}

// The hop and the tune do not depend on each other: a toy without an animator still sounds.
// Music_Toy3 asks for tune 2.
void MusicToys::OnMusicToyButtonClick(Ref<Object> toy) {
  if (!toy) return;
  musicToyAnimator = toy->Get<Animator>();
  if (musicToyAnimator) musicToyAnimator->Play(toy->name);
  if (GardenSoundBoard::Instance) GardenSoundBoard::Instance->OnMusicToyButtonClick(SoundIndexOf(toy->name));
}

}  // namespace tovin
