// Only the onboarding's template uses this.
#include "app/audio/bg_music_controller.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Lets a page's animation throw confetti.
class OnboardingConfetti : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("Confetti", &OnboardingConfetti::Confetti)
        .Field("audioClip", &OnboardingConfetti::audioClip)
        .Handler("ConfettiAnimationEvent", &OnboardingConfetti::ConfettiAnimationEvent);
  }

 private:
  void ConfettiAnimationEvent() {
    Confetti->SetActive(true);
    BgMusicController::playAudio(audioClip, SoundType::_SFX);
  }

  Ref<Object> Confetti;
  AudioClip audioClip;
};
TOVIN_COMPONENT(OnboardingConfetti);

}  // namespace
}  // namespace tovin
