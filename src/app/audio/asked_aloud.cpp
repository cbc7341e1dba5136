/*
 * Waits 0.3 seconds on the given screen, then loads the clip for the phrase and plays it as voice,
 * or stays silent if none is found.
 */
#include "app/audio/asked_aloud.h"

#include <string>

#include "app/audio/bg_music_controller.h"
#include "content/asset_bundle_manager.h"
#include "engine/scene/component.h"

namespace tovin {

void AskOnEntry(Component& screen, std::string_view phraseId) {
  constexpr float kEntrySeconds = 0.3f;
  // The id is copied because the caller's string_view may no longer be valid when the call runs.
  screen.CallAfter(kEntrySeconds, [id = std::string(phraseId)] {
    if (const AudioClip question = AssetBundleManager::LoadAudioFromAssetBundle(id, ""))
      BgMusicController::playAudio(question, SoundType::_Vocal);
  });
}

}  // namespace tovin
