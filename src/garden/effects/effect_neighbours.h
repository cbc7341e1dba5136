#pragma once

#include <string>

#include "garden/core/garden_types.h"

namespace tovin {

class SpawnParticleControl;

// What the effects ask of the rest of the garden: the sound board, the balloon ride and its riders.
namespace garden_effects {

void PlayClip(const std::string& clipName, CharacterName character);
void PlayClipFromList(const std::string& listName, CharacterName character);
// Whose voice a balloon pops in: the lion's while he is in view, else the rabbit's.
CharacterName BalloonPopVoice();
// The last balloon has gone: the rider of that name jumps off.
void EndBalloonRide(const std::string& riderName);
// The balloon ride's waiting loop asks, now and then, whether the balloons should pop by themselves.
void ListenForIdlePopping(SpawnParticleControl& effects);
void StopListeningForIdlePopping(SpawnParticleControl& effects);

}  // namespace garden_effects

}  // namespace tovin
