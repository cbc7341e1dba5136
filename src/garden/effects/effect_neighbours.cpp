#include "garden/effects/effect_neighbours.h"

#include "garden/characters/pella_drag_control.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden/effects/spawn_particle_control.h"
#include "garden/sound/audio_control_new_cc.h"
#include "garden/toys/ballon_activity.h"

namespace tovin::garden_effects {

void PlayClip(const std::string& clipName, CharacterName character) {
  if (const Ref<AudioControlNewCC> board = AudioControlNewCC::Instance)
    board->SetSpicificAudio(clipName, 0, character);
}

void PlayClipFromList(const std::string& listName, CharacterName character) {
  if (const Ref<AudioControlNewCC> board = AudioControlNewCC::Instance) {
    board->SetRandomAudioFromList(listName, 0, character);
  }
}

CharacterName BalloonPopVoice() {
  return TovinDragControl::IsTovinInScreen ? CharacterName::Tovin : CharacterName::Pella;
}

void EndBalloonRide(const std::string& riderName) {
  if (riderName == "Tovin" && TovinDragControl::Instance)
    TovinDragControl::Instance->BallonCompleteAnimation();
  if (riderName == "Pella" && PellaDragControl::Instance)
    PellaDragControl::Instance->BallonCompleteAnimation();
}

void ListenForIdlePopping(SpawnPartilcleControl& effects) {
  BallonActivity::AllBalloonPop.Add(&effects, &SpawnPartilcleControl::PopAllTheBallons);
}

void StopListeningForIdlePopping(SpawnPartilcleControl& effects) {
  BallonActivity::AllBalloonPop.Remove(&effects, &SpawnPartilcleControl::PopAllTheBallons);
}

}  // namespace tovin::garden_effects
