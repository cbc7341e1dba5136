/*
 * Works out one horizontal stretch for the screen and applies it to positions and backdrops. The
 * manager calculates it on creation, and once more half a second after its first frame if anyone
 * listens. It then raises an event on which active StretchPosition components place themselves
 * again. Backdrops read the stretch only when they are created.
 */
#include "app/display/aspect_stretch.h"

#include <algorithm>

#include "engine/core/event.h"
#include "engine/core/run.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kSettleSeconds = 0.5f;

// Raised once, when the screen has had time to settle.
Event<>& settled = PerRun<Event<>>();

// Both tests are strict, so a square screen is not landscape, and upright means that neither
// holds.
bool IsLandscape() { return MainCamera().DisplaySize().x > MainCamera().DisplaySize().y; }
bool IsSquare() { return MainCamera().DisplaySize().x == MainCamera().DisplaySize().y; }

// Stretches its object's position with the screen.
class StretchPosition : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("createAnchorBasedOnSize", &StretchPosition::createAnchorBasedOnSize);
  }

 private:
  void OnCreate() override {
    // Keeps the position from before any stretch. Place starts from it each time, so placing twice
    // does not stretch twice.
    basePosition = Self().LocalPosition();
    Place();
  }
  void OnActivate() override { settled.Add(this, &StretchPosition::Place); }
  void OnDeactivate() override { settled.Remove(this); }
  void Place() { AspectStretch::Stretch(Self(), createAnchorBasedOnSize, basePosition); }

  bool createAnchorBasedOnSize = false;
  Vec2 basePosition;
};
// Applies the stretch this file works out, as the backdrop below does.
TOVIN_COMPONENT(StretchPosition);

// Scales a backdrop in world units up to the screen, once.
class StretchBackdrop : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("FitToScreen", &StretchBackdrop::FitToScreen)
        .Field("BaseHeight", &StretchBackdrop::BaseHeight)
        .Field("BaseWidth", &StretchBackdrop::BaseWidth);
  }

 private:
  static constexpr float kLandscapeUnit = 64;
  static constexpr float kPortraitUnit = 96;

  void OnCreate() override {
    const float stretch = AspectStretch::Instance().AspectMultiplier_X;
    Vec2& scale = Self().scale;
    if (IsLandscape()) {
      scale += Ratio({stretch * BaseHeight, BaseWidth}, scale * kLandscapeUnit);
    } else if (!IsSquare()) {
      // Compares the target with the backdrop's present size, at 96 to the world unit. Bounds of 5
      // by 10 count as 480 by 960, so with no stretch 640 by 1136 asks for about 1.33 and 1.18.
      scale = scale * Ratio({stretch * BaseWidth, BaseHeight}, Self().WorldBounds().size * kPortraitUnit);
    }
  }
  Vec2 Ratio(Vec2 target, Vec2 size) const {
    const Vec2 ratio = target / size;
    // Without FitToScreen neither ratio falls below 1.
    return FitToScreen ? ratio : Vec2(std::max(ratio.x, 1.f), std::max(ratio.y, 1.f));
  }

  bool FitToScreen = false;
  float BaseHeight = 1136;
  float BaseWidth = 640;
};
// Applies the stretch this file works out, as the position above does.
TOVIN_COMPONENT(StretchBackdrop);

}  // namespace

void AspectStretch::OnCreate() {
  Singleton::OnCreate();
  // Singleton::OnCreate can leave this object destroyed, and then it must not be named, kept or
  // measured.
  if (IsDestroyed()) return;
  Self().name = "_AspectManager";
  Scene::KeepAcrossScenes(Self());
  CalculateResolution();
}

void AspectStretch::OnFirstFrame() {
  CallAfter(kSettleSeconds, [this] {
    // With no listener, even the stretch is left as it was first calculated.
    if (!settled.HasListeners()) return;
    CalculateResolution();
    settled();
  });
}

void AspectStretch::CalculateResolution() {
  if (IsSquare()) return;
  const Vec2 size = MainCamera().DisplaySize();
  // Landscape 2:1 gives 2 and a stretch of 1.33; 4:3 gives 1.33, which sets the flag and leaves
  // the stretch at 1. An upright screen is capped at 1.5 and does not touch the stretch.
  const float aspect = IsLandscape() ? size.x / size.y : std::min(size.y / size.x, BaseAspectRatio);
  if (aspect < BaseAspectRatio) isLowerAspectDetected = true;
  if (IsLandscape()) AspectMultiplier_X = std::max(1.f, aspect / BaseAspectRatio);
}

void AspectStretch::Stretch(Object& object, bool createAnchorBasedOnSize, Vec2 basePosition) {
  const float stretch = AspectStretch::Instance().AspectMultiplier_X;
  const bool bySize = createAnchorBasedOnSize && object.Get<Graphic>();
  if (bySize && IsSquare()) return;
  // The outer edge lies half a width beyond the position, on the side away from the middle. With a
  // half width of 100 and a stretch of 1.2, 300 becomes 400 * 1.2 - 100 = 380, and -300 becomes
  // -380.
  const float edge =
      bySize && IsLandscape() ? std::copysign(object.WorldBounds().size.x / 2, basePosition.x) : 0;
  object.SetLocalPosition({(edge + basePosition.x) * stretch - edge, basePosition.y});
}

}  // namespace tovin
