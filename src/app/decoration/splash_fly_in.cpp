/*
 * Plays a splash in two steps: activation sizes and places the pieces, and half a second later the
 * splash picture gives way to the intro and the flights begin. Both steps multiply their scales
 * and places by fit_, which activation works out first. The flying itself is left to tweens, which
 * run on after StartAnimations returns.
 */
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// A splash in which the lion and the rabbit fly in and land beside the logo.
class SplashFlyIn : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("Tovin", &SplashFlyIn::Tovin)
        .Field("Pella", &SplashFlyIn::Pella)
        .Field("LogoImage", &SplashFlyIn::LogoImage)
        .Field("SplashImage", &SplashFlyIn::SplashImage)
        .Field("IntroContainer", &SplashFlyIn::IntroContainer)
        .Field("delay", &SplashFlyIn::delay)
        .Field("duration", &SplashFlyIn::duration)
        .Field("from_scale", &SplashFlyIn::from_scale)
        .Field("to_scale", &SplashFlyIn::to_scale)
        .Field("TovinStartPosition", &SplashFlyIn::TovinStartPosition)
        .Field("LandingPosition", &SplashFlyIn::LandingPosition);
  }

 private:
  void OnActivate() override {
    // The screen's aspect over the reference one. A screen 1.2 times as long gives 1.2, so with
    // the defaults Tovin shrinks from 60 to 36 instead of from 50 to 30.
    fit_ = MainCamera().Aspect() / (kReferenceSize.x / kReferenceSize.y);
    Tovin->scale = Vec2::All(from_scale * fit_);
    Pella->scale = Vec2::All(to_scale * fit_);
    Tovin->anchoredPosition = TovinStartPosition * fit_;
    LogoImage->sizeDelta = Vec2(480, 640) * fit_;
    CallAfter(0.5f, &SplashFlyIn::StartAnimations);
  }
  void StartAnimations() {
    IntroContainer->SetActive(true);
    SplashImage->SetActive(false);
    const Vec2 landing = LandingPosition * fit_;
    // Counted from here with the defaults, Tovin flies from 1 s to 1.85 s and Pella from 0.8 s to
    // 2 s. So duration has to stay above 0.35 and delay at 0.2 or more.
    const float flight = duration - 0.35f;
    tween::Scale(Tovin, to_scale * fit_, flight).Delay(delay).Ease(Ease::Linear);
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
TOVIN_COMPONENT(SplashFlyIn);

}  // namespace
}  // namespace tovin
