/*
 * Passes the effects' requests on to the sound board, the two drag controls and the balloon
 * activity, whose headers the callers then need not include. A sound or a ride's end is dropped
 * while the Instance it is meant for does not exist.
 */
#include "garden/effects/effect_neighbours.h"

#include "garden/characters/pella_drag_control.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden/effects/spawn_particle_control.h"
#include "garden/sound/garden_sound_board.h"
#include "garden/toys/balloon_activity.h"

namespace tovin::garden_effects {

void PlayClip(const std::string& clipName, CharacterName character) {
  if (const Ref<GardenSoundBoard> board = GardenSoundBoard::Instance)
    board->SetSpecificAudio(clipName, 0, character);
}

void PlayClipFromList(const std::string& listName, CharacterName character) {
  if (const Ref<GardenSoundBoard> board = GardenSoundBoard::Instance) {
    board->SetRandomAudioFromList(listName, 0, character);
  }
}

CharacterName BalloonPopVoice() {
  return TovinDragControl::InView() ? CharacterName::Tovin : CharacterName::Pella;
}

void EndBalloonRide(const std::string& riderName) {
  if (riderName == "Tovin" && TovinDragControl::Instance)
    TovinDragControl::Instance->BalloonCompleteAnimation();
  if (riderName == "Pella" && PellaDragControl::Instance)
    PellaDragControl::Instance->BalloonCompleteAnimation();
}

// The listener holds a plain reference and is filed under the object's address, so
// StopListeningForIdlePopping must be called with the same object before that object is destroyed.
void ListenForIdlePopping(SpawnParticleControl& effects) {
  BalloonActivity::RideWaits().Add(&effects, [&effects] { effects.BalloonRide().PopIfLeftAlone(); });
}

void StopListeningForIdlePopping(SpawnParticleControl& effects) {
  BalloonActivity::RideWaits().Remove(&effects);
}

}  // namespace tovin::garden_effects
