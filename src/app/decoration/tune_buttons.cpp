// A development aid: a column of buttons, one for each tune to try.
#include "app/audio/bg_music_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace tovin {
namespace {

// Builds its buttons on the first frame from a shared template, and plays through the AudioSource
// on its own object.
class TuneButtons : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("clips", &TuneButtons::clips); }

 private:
  void OnFirstFrame() override {
    for (int i = 0; i < std::ssize(clips); ++i) {
      Object& button = *Instantiate("Widgets/TextButton", Self());
      button.SetAnchors({0, 1});
      // Rows run down from the top left corner at -75, -155, -235 and so on.
      button.anchoredPosition = {170, -75 - 80.f * i};
      button.GetInChildren<Text>()->text = fmt::format("BG {}", i + 1);
      // The index is captured by value, since the loop's own variable is gone by the time of a
      // click.
      button.Get<Button>()->onClick.Add(this, [this, i] {
        // Silences the previous tune, so that two never sound together.
        Self().Get<AudioSource>()->Stop();
        AudioPlayer::PlayOneShotAudio(Self().Get<AudioSource>(), clips[i]);
      });
    }
  }

  std::vector<AudioClip> clips;
};
TOVIN_COMPONENT(TuneButtons);

}  // namespace
}  // namespace tovin
