// Components that keep scenery moving.
#include "engine/animation/tween.h"
#include "engine/effects/particles.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"

namespace tovin {
namespace {

// Puffs smoke at a steady pace.
class SmokeAnim : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("StartSmokeAnim", &SmokeAnim::StartSmokeAnim)
        .Handler("StopSmokeAnim", &SmokeAnim::StopSmokeAnim);
  }

 private:
  static constexpr float kPeriod = 1.5f;

  void StartSmokeAnim() {
    // A repeated start replaces the running routine instead of adding another, and begins the 1.5
    // s wait afresh.
    StopSmokeAnim();
    Start(&SmokeAnim::StartAnim);
  }
  void StopSmokeAnim() { Stop(&SmokeAnim::StartAnim); }
  Routine StartAnim() {
    for (;;) {
      // Waiting first means that no puff appears at the moment of starting.
      co_await Seconds(kPeriod);
      Instantiate("Particles/smoke", Self());
    }
  }
};
TOVIN_COMPONENT(SmokeAnim);

// Scrolls five layers of a backdrop, each at its own speed.
class ParallaxScroll : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("ground", &ParallaxScroll::ground)
        .Field("grass1", &ParallaxScroll::grass1)
        .Field("grass2", &ParallaxScroll::grass2)
        .Field("grass3", &ParallaxScroll::grass3)
        .Field("trees", &ParallaxScroll::trees)
        .Field("groundspeed", &ParallaxScroll::groundspeed)
        .Field("grass1speed", &ParallaxScroll::grass1speed)
        .Field("grass2speed", &ParallaxScroll::grass2speed)
        .Field("grass3speed", &ParallaxScroll::grass3speed)
        .Field("treespeed", &ParallaxScroll::treespeed)
        .Field("isAnimStop", &ParallaxScroll::isAnimStop)
        .Handler("StartAnim", &ParallaxScroll::StartAnim)
        .Handler("StopAllAnim", &ParallaxScroll::StopAllAnim);
  }

 private:
  void OnFrame() override {
    // The count stands still while stopped. The flag is also a schema field, so a template can
    // begin stopped and wait for StartAnim.
    if (isAnimStop) return;
    Show();
    ++frames_;
  }
  void StartAnim() { isAnimStop = false; }
  void StopAllAnim() {
    isAnimStop = true;
    // Rewinds rather than pauses: the next StartAnim scrolls from offset 0, not from where the
    // layers stood.
    frames_ = 0;
    Show();
  }
  void Show() const {
    Scroll(ground, groundspeed * 0.005f);
    Scroll(grass1, grass1speed * 0.01f);
    Scroll(grass2, grass2speed * 0.005f);
    Scroll(grass3, grass3speed * 0.003f);
    Scroll(trees, treespeed * 0.002f);
  }
  void Scroll(const Ref<Image>& layer, float widthsPerFrame) const {
    // The offset follows frames, not seconds, so a higher frame rate scrolls faster. By default
    // the trees move 0.05 * 0.002 = 0.0001 a frame, or -0.1 after 1000 frames. A layer that isn't
    // set is skipped.
    if (layer) layer->uvOffset = {-widthsPerFrame * frames_, 0};
  }

  Ref<Image> ground, grass1, grass2, grass3, trees;
  float groundspeed = 0.15f;
  float grass1speed = 0.1f;
  float grass2speed = 0.1f;
  float grass3speed = 0.1f;
  float treespeed = 0.05f;
  bool isAnimStop = false;
  int frames_ = 0;
};
TOVIN_COMPONENT(ParallaxScroll);

// Settles a particle system to a steady rate after its first burst.
class TraceParticleDestroy : public Component {
  void OnFirstFrame() override {
    CallAfter(0.2f, [this] { Self().Get<Particles>()->rate = 20; });
  }
};
TOVIN_COMPONENT(TraceParticleDestroy);

// A balloon rises while a dancer turns; then both are gone.
class CompleteAnimation : public Component {
  void OnFirstFrame() override {
    Self().SetLocalPosition({});
    // From makes -10 the starting height and the balloon's present height the end, so the object
    // is put at its local origin before this.
    tween::MoveWorldY(Self().At("Ballon"), -10, 5)
        .From()
        .Ease(Ease::Linear)
        .Then(this, &CompleteAnimation::animationDone);
    // The balloon's 5 s tween is what ends the object, so this 7 s turn gets through about 720 * 5
    // / 7 = 514 degrees.
    tween::Tilt(Self().At("Dance"), {0, 720}, 7).Relative().Ease(Ease::Linear);
  }
  void animationDone() { Self().Destroy(); }
};
TOVIN_COMPONENT(CompleteAnimation);

// A splash in which the lion and the rabbit fly in and land beside the logo.
class IntroVideoAnimations : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("Tovin", &IntroVideoAnimations::Tovin)
        .Field("Pella", &IntroVideoAnimations::Pella)
        .Field("LogoImage", &IntroVideoAnimations::LogoImage)
        .Field("SplashImage", &IntroVideoAnimations::SplashImage)
        .Field("IntroContainer", &IntroVideoAnimations::IntroContainer)
        .Field("delay", &IntroVideoAnimations::delay)
        .Field("duration", &IntroVideoAnimations::duration)
        .Field("from_scale", &IntroVideoAnimations::from_scale)
        .Field("to_scale", &IntroVideoAnimations::to_scale)
        .Field("TovinStartPosition", &IntroVideoAnimations::TovinStartPosition)
        .Field("LandingPosition", &IntroVideoAnimations::LandingPosition);
  }

 private:
  void OnActivate() override {
    // The screen's aspect relative to the reference one. Sizes and positions here and in
    // StartAnimations are multiplied by it, so it must be set first: at half the reference aspect,
    // a from_scale of 50 becomes 25.
    fit_ = MainCamera().Aspect() / (kReferenceSize.x / kReferenceSize.y);
    Tovin->scale = Vec2::All(from_scale * fit_);
    // The rabbit has its final scale from the outset; only the lion changes size in flight.
    Pella->scale = Vec2::All(to_scale * fit_);
    Tovin->anchoredPosition = TovinStartPosition * fit_;
    LogoImage->sizeDelta = Vec2(480, 640) * fit_;
    CallAfter(0.5f, &IntroVideoAnimations::StartAnimations);
  }
  void StartAnimations() {
    IntroContainer->SetActive(true);
    SplashImage->SetActive(false);
    const Vec2 landing = LandingPosition * fit_;
    // Needs a duration above 0.35 to stay positive, just as the rabbit's start below needs a delay
    // of at least 0.2. By default the lion flies from 1 s to 1.85 s and the rabbit from 0.8 s to 2
    // s, counted from this call.
    const float flight = duration - 0.35f;
    tween::Scale(Tovin, to_scale * fit_, flight).Delay(delay).Ease(Ease::Linear);
    // Only x is negated, so by default the lion lands at (-175, -230) and the rabbit at (175,
    // -230), both times fit_.
    tween::Move(Tovin, {-landing.x, landing.y}, flight).Delay(delay).Ease(Ease::Linear);
    tween::Move(Pella, landing, duration).Delay(delay - 0.2f).Ease(Ease::InQuad);
  }

  Ref<Object> Tovin, Pella, LogoImage, SplashImage, IntroContainer;
  float delay = 1;
  float duration = 1.2f;
  float from_scale = 50;
  float to_scale = 30;
  Vec2 TovinStartPosition{-568, -550};
  Vec2 LandingPosition{175, -230};  // The rabbit's; the lion's is its mirror image.
  float fit_ = 1;
};
TOVIN_COMPONENT(IntroVideoAnimations);

}  // namespace
}  // namespace tovin
