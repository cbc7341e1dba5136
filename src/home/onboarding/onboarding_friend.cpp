// Only the onboarding's template uses this.
#include "app/audio/bg_music_controller.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// One character's animation names, in the order that AnimationSequence plays them. "yeah" plays
// twice.
struct Cheer {
  const char *point, *pointLoop, *pointEnd, *yeah, *yeahEnd, *idle;
};
constexpr Cheer kLionCheer = {"Welcome/Tv_N_Banner_Point",   "Welcome/Tv_N_Banner_Point_Loop",
                              "Welcome/Tv_N_Banner_Point_R", "Welcome/Tv_N_Yeah",
                              "Welcome/Tv_N_Yeah_R",         "Intro/Idle"};
constexpr Cheer kRabbitCheer = {"Welcome/Px_N_Banner_Point_Flip",   "Welcome/Px_N_Banner_Point_Loop_Flip",
                                "Welcome/Px_N_Banner_Point_R_Flip", "Welcome/Px_N_Yeah_Flip",
                                "Welcome/Px_N_Yeah_R_Flip",         "Welcome/Px_N_Banner_Idle"};

// The lion or the rabbit, who points at the page and cheers after every fourth idle.
class OnboardingFriend : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("skeletonAnimation", &OnboardingFriend::skeletonAnimation)
        .Field("isTovin", &OnboardingFriend::isTovin)
        .Field("laugh", &OnboardingFriend::laugh)
        .Field("yeah", &OnboardingFriend::yeah)
        .Field("TovinParent", &OnboardingFriend::TovinParent)
        .Handler("AnimationSequence", &OnboardingFriend::AnimationSequence);
  }

  // Starts the pointing at once and lines up the rest behind it, ending in an idle that loops
  // until OnCompleted starts the next round. The template can start it too, as a handler.
  void AnimationSequence() {
    const Cheer& cheer = Moves();
    // OnCompleted tests for exactly kIdlesPerCheer. Without this reset the count would go on to 5
    // and the test would not be met again.
    idles_ = 0;
    skeletonAnimation->Play(cheer.point);
    for (const char* name : {cheer.pointLoop, cheer.pointEnd, cheer.yeah, cheer.yeah, cheer.yeahEnd}) {
      skeletonAnimation->Queue(name);
    }
    skeletonAnimation->Queue(cheer.idle, Skeleton::kLoop);
    BgMusicController::playAudio(yeah, SoundType::_SFX);
  }

 private:
  static constexpr int kIdlesPerCheer = 4;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseSeconds = 0.25f;
  static constexpr float kPulseHoldSeconds = 1;

  // The skeleton is silent while the page is hidden.
  void OnCreate() override {
    skeletonAnimation->completed.Add(this, &OnboardingFriend::OnCompleted);
    skeletonAnimation->cued.Add(this, &OnboardingFriend::OnCue);
  }
  const Cheer& Moves() const { return isTovin ? kLionCheer : kRabbitCheer; }

  void OnCompleted(const std::string& animation) {
    // The laugh falls between the pointing and the first "yeah" move, whereas the yeah clip has
    // already played at the start of the sequence.
    if (animation == Moves().pointEnd) BgMusicController::playAudio(laugh, SoundType::_SFX);
    // The looping idle reports each round here. Rounds 1 to 3 only raise the count, and the fourth
    // starts the sequence over.
    if (animation == Moves().idle && ++idles_ == kIdlesPerCheer) AnimationSequence();
  }

  void OnCue(const std::string& event, const std::string&) {
    if (event != "Scale") return;
    for (const Ref<Object>& object : {Self().Parent(), TovinParent}) {
      // Either object may be missing, and the other still pulses.
      if (!object) continue;
      // Up to 1.1 in 0.25 s, held for 1 s and back in 0.25 s, so 1.5 s in all. It ends at a scale
      // of 1 whatever the scale was before, so both objects should rest at 1.
      tween::Sequence(object)
          .Append(tween::Scale(object, kPulseScale, kPulseSeconds).Ease(Ease::Linear))
          .AppendWait(kPulseHoldSeconds)
          .Append(tween::Scale(object, 1, kPulseSeconds).Ease(Ease::Linear));
    }
  }

  Ref<Skeleton> skeletonAnimation;
  bool isTovin = true;
  AudioClip laugh, yeah;
  Ref<Object> TovinParent;  // Pulses together with the character.
  int idles_ = 0;
};
TOVIN_COMPONENT(OnboardingFriend);

}  // namespace
}  // namespace tovin
