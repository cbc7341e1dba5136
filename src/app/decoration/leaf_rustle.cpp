/*
 * Plays the closing clip 0.3 s after the first frame and the opening clip on StartLeaf, both as
 * sound effects.
 */
#include "app/audio/bg_music_controller.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// The rustle of leaves as they close and open.
class LeafRustle : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("clip_close", &LeafRustle::clip_close)
        .Field("clip_open", &LeafRustle::clip_open)
        .Handler("StartLeaf", &LeafRustle::StartLeaf)
        .Handler("CloseLeaf", &LeafRustle::CloseLeaf);
  }

 private:
  void OnFirstFrame() override {
    CallAfter(0.3f, [this] { BgMusicController::playAudio(clip_close, SoundType::_SFX); });
  }
  void StartLeaf() { BgMusicController::playAudio(clip_open, SoundType::_SFX); }
  // Plays no sound itself: clip_close is tied to the first frame, and this handler only removes
  // the object.
  void CloseLeaf() { Self().Destroy(); }

  AudioClip clip_close, clip_open;
};
TOVIN_COMPONENT(LeafRustle);

}  // namespace
}  // namespace tovin
