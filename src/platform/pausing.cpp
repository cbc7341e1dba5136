/*
 * Passes a pause or resume to input, sound and scene; saving comes last, so preferences the scene
 * sets on being told are included.
 */
#include "platform/pausing.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "platform/preferences.h"

namespace tovin {

void SetGamePaused(bool paused) {
  Log("{}", paused ? "Paused" : "Resumed");
  if (paused) InputQueue::CancelAll();
  SetAudioPaused(paused);
  Scene::NotifyPause(paused);
  if (paused) Preferences::Save();
}

}  // namespace tovin
