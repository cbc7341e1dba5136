/*
 * Keeps the home lion moving by choosing the next animation each time one ends. OnAnimationEnd is
 * the centre of it: it plays a requested greeting first, and otherwise counts idles and slips in a
 * special. Lion_IntroductionAnimation only sets a flag, which takes effect at the next ending, so
 * something must already be playing. The lion also hides while the curtain is up and follows
 * changes of resolution.
 */
#include "home/greetings/home_lion.h"

#include "app/audio/bg_music_controller.h"
#include "app/display/lion_placement.h"
#include "app/display/resolution_detector.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "home/flow/lion_host.h"
#include "home/greetings/intro_queue.h"
#include "home/screen/home_screen.h"

namespace tovin {
namespace {

using Lion = HomeLion;

constexpr const char* kIdle = "Idle";
constexpr const char* kGreeting = "Front_W_S_Hi";
constexpr const char* kSpecials[] = {"Showing_Alphabets", "Idle_EB", kGreeting};
constexpr int kIdlesBeforeSpecial = 4;
constexpr float kCapSeconds = 0.1f;
constexpr float kNormalScreenScale = 0.2f;

float MainScreenScale() {
  return ResolutionDetector::screenType == ScreenType::Normal ? kNormalScreenScale : LionPlacement::Scale();
}

}  // namespace

TOVIN_COMPONENT(HomeLion);

void Lion::Describe(Schema& schema) {
  schema.Field("LionIntrodSound", &Lion::LionIntrodSound)
      .Field("LionLaughSound", &Lion::LionLaughSound)
      .Field("cap", &Lion::cap);
}

void Lion::OnCreate() {
  // A duplicate goes before it subscribes to anything or replaces Instance.
  if (Instance) return Self().Destroy();
  Instance = this;
  Character::OnCreate();
  LionHost::CurtainChanged().Add(this, &Lion::OnCurtainChanged);
  PutOnCap();
}

void Lion::OnActivate() {
  UpdateResolution();
  PrepareIdling();
  // False on the first activation, when idling waits for a call to MainScreenLionIdleAnimation.
  // OnDeactivate sets it, so that later activations resume by themselves.
  if (isIdling_) MainScreenLionIdleAnimation();
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &Lion::UpdateResolution);
}

// His turns come round long after the screen has opened, often under a page that covers it: each is made
// ahead, at his size there, so that none rasterises him as it first shows.
void Lion::PrepareIdling() const {
  skeleton->Prepare(kIdle);
  for (const char* special : kSpecials) skeleton->Prepare(special);
}

void Lion::OnDeactivate() {
  ResolutionDetector::OnResolutionChangedEvent.Remove(this);
  // A greeting still waiting is dropped when he leaves the screen.
  isShowIntroLionAnimation = false;
  isIdling_ = true;
}

void Lion::UpdateResolution() { Self().scale = Vec2::All(MainScreenScale()); }

// There is only one Tovin, and the curtain has him.
void Lion::OnCurtainChanged(bool isShowing) { skeleton->SetEnabled(!isShowing); }

void Lion::PutOnCap() {
  // The hair shrinks away only once the cap is opaque, about 0.2 seconds in, so he is not seen
  // without either.
  tween::Fade(cap, 1, kCapSeconds).From(0).Delay(kCapSeconds).Then(this, [this] {
    skeleton->ScaleBone("hair", 0);
  });
}

void Lion::stopPlayClipWhenPressedAnyMode() { BgMusicController::_instance->_SFX->Stop(); }

void Lion::MainScreenLionIdleAnimation() {
  OtherObjectCount = 0;
  StartIdling();
}

void Lion::StartIdling() {
  IdleCount = 0;
  isIdling_ = true;
  PlayOnce(kIdle);
}

void Lion::OnAnimationEnd(const std::string& animation) {
  if (isShowIntroLionAnimation) {
    // The animation that was playing has ended, so the greeting starts now, and its own ending
    // clears the flag. A greeting already playing as a special counts as the one asked for.
    if (animation != kGreeting) return PlayOnce(kGreeting);
    isShowIntroLionAnimation = false;
    if (IntroQueue::Instance) IntroQueue::Instance->AgainCounterForAnimation();
    return StartIdling();
  }
  // StartIdling plays the first idle at count 0. Endings 1 to 3 bring another idle, the fourth a
  // special, and the fifth wraps to 0. With OtherObjectCount at 0, the first special is entry 1,
  // Idle_EB, then the greeting, then Showing_Alphabets.
  IdleCount = (IdleCount + 1) % (kIdlesBeforeSpecial + 1);
  const bool isSpecial = IdleCount == kIdlesBeforeSpecial;
  PlayOnce(isSpecial ? kSpecials[++OtherObjectCount % std::size(kSpecials)] : kIdle);
}

void Lion::OnAnimationEvent(const std::string& event) {
  if (!HomeScreen::IsOnTop()) return;
  if (event == "Lion_Lipsing") BgMusicController::playAudio(LionIntrodSound, SoundType::_SFX);
  if (event == "Lion_Smiling") BgMusicController::playAudio(LionLaughSound, SoundType::_SFX);
}

}  // namespace tovin
