// What brings the onboarding's pages to life. Only its template uses these.
#include "app/audio/bg_music_controller.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// The moves of one character by role. Both sets fill the same six roles, so the code below need
// not know which character it drives.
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
class OnboardingCharacters : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("skeletonAnimation", &OnboardingCharacters::skeletonAnimation)
        .Field("isTovin", &OnboardingCharacters::isTovin)
        .Field("laugh", &OnboardingCharacters::laugh)
        .Field("yeah", &OnboardingCharacters::yeah)
        .Field("TovinParent", &OnboardingCharacters::TovinParent)
        .Handler("AnimationSequence", &OnboardingCharacters::AnimationSequence);
  }

  // Each call plays the whole round: point, hold, return, two cheers and their ending, then idle.
  // The idle goes last because it loops, and OnCompleted counts its rounds to call this again.
  void AnimationSequence() {
    const Cheer& cheer = Moves();
    // Also covers a start from the template midway through the count: the next cheer then waits
    // for four full idles again.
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
    // Added once, on creation, so showing the page again does not add a second listener that would
    // count each idle twice.
    skeletonAnimation->completed.Add(this, &OnboardingCharacters::OnCompleted);
    skeletonAnimation->cued.Add(this, &OnboardingCharacters::OnCue);
  }
  // Asked for anew at each use, so the names played and the names that OnCompleted compares come
  // from the same set.
  const Cheer& Moves() const { return isTovin ? kLionCheer : kRabbitCheer; }

  void OnCompleted(const std::string& animation) {
    // Comes once in a round, as the pointing ends and the cheering is about to begin.
    if (animation == Moves().pointEnd) BgMusicController::playAudio(laugh, SoundType::_SFX);
    // Counts only when the finished animation is the idle, since the comparison on the left is
    // tested first.
    if (animation == Moves().idle && ++idles_ == kIdlesPerCheer) AnimationSequence();
  }

  void OnCue(const std::string& event, const std::string&) {
    // The skeleton's animations set the moment of the pulse by this event; others are ignored.
    if (event != "Scale") return;
    for (const Ref<Object>& object : {Self().Parent(), TovinParent}) {
      if (!object) continue;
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
TOVIN_COMPONENT(OnboardingCharacters);

// Slides or pops its object in, each time that it is shown.
class OnBoardAnimation : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("isPosAnim", &OnBoardAnimation::isPosAnim)
        .Field("FirstTab", &OnBoardAnimation::FirstTab)
        .Field("NewPos", &OnBoardAnimation::NewPos)
        .Field("OldPos", &OnBoardAnimation::OldPos)
        .Field("OldScale", &OnBoardAnimation::OldScale);
  }

 private:
  static constexpr float kDelay = 0.1f;

  // A slide takes 0.2 s on the first tab and 0.3 s elsewhere, and a pop-in 0.4 s with a slight
  // overshoot. Each begins after the 0.1 s delay.
  void OnActivate() override {
    entrance_ = isPosAnim ? tween::Move(Self(), NewPos, FirstTab ? 0.2f : 0.3f).Ease(Ease::Linear)
                          : tween::Scale(Self(), 1, 0.4f).Ease(Ease::OutBack);
    entrance_.Delay(kDelay);
  }
  // Puts the object back at its start while it is hidden, so that the next showing has a way to
  // travel and does not begin where the last one ended.
  void OnDeactivate() override {
    entrance_.Kill();
    // Only the property that the entrance animates is restored; the other is left alone.
    if (isPosAnim) {
      Self().anchoredPosition = OldPos;
    } else {
      Self().scale = OldScale;
    }
  }

  bool isPosAnim = false;
  bool FirstTab = false;
  Vec2 NewPos, OldPos;
  // The starting scale unless the template gives another. It matters only when isPosAnim is off.
  Vec2 OldScale{1, 0};
  Tween entrance_;
};
TOVIN_COMPONENT(OnBoardAnimation);

// Lets a page's animation throw confetti.
class OnboardingConfettiSpawn : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("Confetti", &OnboardingConfettiSpawn::Confetti)
        .Field("audioClip", &OnboardingConfettiSpawn::audioClip)
        .Handler("ConfettiAnimationEvent", &OnboardingConfettiSpawn::ConfettiAnimationEvent);
  }

 private:
  // Private, but the schema lists it as a handler, which is how the template's animation reaches
  // it.
  void ConfettiAnimationEvent() {
    // Used without a check, so the template must fill in Confetti.
    Confetti->SetActive(true);
    BgMusicController::playAudio(audioClip, SoundType::_SFX);
  }

  Ref<Object> Confetti;
  AudioClip audioClip;
};
TOVIN_COMPONENT(OnboardingConfettiSpawn);

}  // namespace
}  // namespace tovin
