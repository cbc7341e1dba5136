// Aids that a developer adds to a template while working on it.
#include "app/audio/bg_music_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "platform/device.h"

namespace tovin {
namespace {

// Shows the frames played in a second of real time.
class MobileUtilsScript : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("frequency", &MobileUtilsScript::frequency).Field("fpxtext", &MobileUtilsScript::fpxtext);
  }

 private:
  void OnCreate() override { Start(&MobileUtilsScript::Measure); }
  Routine Measure() {
    for (;;) {
      const int64_t firstFrame = Clock::Frame();
      const double began = Clock::WallTime();
      co_await Seconds(frequency);
      fpxtext->text = std::to_string(std::lrint((Clock::Frame() - firstFrame) / (Clock::WallTime() - began)));
    }
  }

  float frequency = 1;
  Ref<Text> fpxtext;
};
TOVIN_COMPONENT(MobileUtilsScript);

// Lets escape end a scene that has no screen stack.
class CanvasDemo : public Component {
  void OnFrame() override {
    if (Input::KeyDown(Key::Escape)) Device::Current().RequestQuit();
  }
};
TOVIN_COMPONENT(CanvasDemo);

// A column of buttons, one for each tune to try.
class testscriptSound : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("clips", &testscriptSound::clips); }

 private:
  void OnFirstFrame() override {
    for (int i = 0; i < std::ssize(clips); ++i) {
      Object& button = *Instantiate("Widgets/TextButton", Self());
      button.SetAnchors({0, 1});
      button.anchoredPosition = {170, -75 - 80.f * i};
      button.GetInChildren<Text>()->text = fmt::format("BG {}", i + 1);
      button.Get<Button>()->onClick.Add(this, [this, i] {
        Self().Get<AudioSource>()->Stop();
        AudioPlayer::PlayOneShotAudio(Self().Get<AudioSource>(), clips[i]);
      });
    }
  }

  std::vector<AudioClip> clips;
};
TOVIN_COMPONENT(testscriptSound);

}  // namespace
}  // namespace tovin
