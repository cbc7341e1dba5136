/*
 * Keeps the screen's aspect and horizontal stretch in a manager that outlives scenes, and lays out
 * positions and backdrops by them. Position components place themselves on creation, and again
 * when the manager raises OnResolutionChange, half a second after its first frame. A backdrop is
 * scaled once, with the stretch known at its creation.
 */
#include "app/display/base_aspect.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kSettleSeconds = 0.5f;

bool IsLandscape() { return MainCamera().DisplaySize().x > MainCamera().DisplaySize().y; }
// An exact comparison: one pixel of difference already makes the screen landscape or upright.
bool IsSquare() { return MainCamera().DisplaySize().x == MainCamera().DisplaySize().y; }

// Stretches its object's position with the screen.
class UIAspectUpdator : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("createAnchorBasedOnSize", &UIAspectUpdator::createAnchorBasedOnSize);
  }

 private:
  void OnCreate() override {
    // Has to be read before Place moves the object, because later calls stretch this value and not
    // the current position.
    basePosition = Self().LocalPosition();
    Place();
  }
  // An object that is inactive when the event is raised stays where creation put it.
  void OnActivate() override { UIAspectManager::OnResolutionChange.Add(this, &UIAspectUpdator::Place); }
  void OnDeactivate() override { UIAspectManager::OnResolutionChange.Remove(this); }
  void Place() { ExtentionMethod::SetAspectPosition(Self(), createAnchorBasedOnSize, basePosition); }

  bool createAnchorBasedOnSize = false;
  Vec2 basePosition;
};
TOVIN_COMPONENT(UIAspectUpdator);

// Scales a backdrop in world units up to the screen, once.
class UIBackgroundUpdator : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("FitToScreen", &UIBackgroundUpdator::FitToScreen)
        .Field("BaseHeight", &UIBackgroundUpdator::BaseHeight)
        .Field("BaseWidth", &UIBackgroundUpdator::BaseWidth);
  }

 private:
  static constexpr float kLandscapeUnit = 64;
  static constexpr float kPortraitUnit = 96;

  void OnCreate() override {
    const float stretch = UIAspectManager::Instance().AspectMultiplier_X;
    Vec2& scale = Self().scale;
    if (IsLandscape()) {
      scale += Ratio({stretch * BaseHeight, BaseWidth}, scale * kLandscapeUnit);
    } else if (!IsSquare()) {
      // Multiplies the scale the backdrop already has, so a ratio of 1 on an axis leaves that axis
      // alone.
      scale = scale * Ratio({stretch * BaseWidth, BaseHeight}, Self().WorldBounds().size * kPortraitUnit);
    }
  }
  Vec2 Ratio(Vec2 target, Vec2 size) const {
    const Vec2 ratio = target / size;
    // FitToScreen allows shrinking as well: a ratio of 0.8 is used as it is with the flag, and
    // becomes 1 without it.
    return FitToScreen ? ratio : Vec2(std::max(ratio.x, 1.f), std::max(ratio.y, 1.f));
  }

  bool FitToScreen = false;
  float BaseHeight = 1136;
  float BaseWidth = 640;
};
TOVIN_COMPONENT(UIBackgroundUpdator);

}  // namespace

void UIAspectManager::OnCreate() {
  Singleton::OnCreate();
  // Everything below is for the surviving instance; Singleton::OnCreate may have destroyed this
  // one.
  if (IsDestroyed()) return;
  Self().name = "_AspectManager";
  Scene::KeepAcrossScenes(Self());
  CalculateResolution();
}

void UIAspectManager::OnFirstFrame() {
  CallAfter(kSettleSeconds, [this] {
    // Nobody to tell means nothing to recalculate: the values from creation stand.
    if (!OnResolutionChange.HasListeners()) return;
    CalculateResolution();
    OnResolutionChange();
  });
}

void UIAspectManager::CalculateResolution() {
  // A square screen leaves the ratio, the flag and the stretch as they were.
  if (IsSquare()) return;
  const Vec2 size = MainCamera().DisplaySize();
  CurrentAspectRatio = IsLandscape() ? size.x / size.y : std::min(size.y / size.x, BaseAspectRatio);
  // Set here and not cleared again, even if a later calculation finds a longer screen.
  if (CurrentAspectRatio < BaseAspectRatio) isLowerAspectDetected = true;
  // A ratio of 1.8 gives 1.2, while anything under 1.5 gives 1, so a layout is never squeezed.
  if (IsLandscape()) AspectMultiplier_X = std::max(1.f, CurrentAspectRatio / BaseAspectRatio);
}

void ExtentionMethod::SetAspectPosition(Object& object, bool createAnchorBasedOnSize, Vec2 basePosition) {
  const float stretch = UIAspectManager::Instance().AspectMultiplier_X;
  const bool bySize = createAnchorBasedOnSize && object.Get<Graphic>();
  // Only placing by size skips a square screen; other objects still go through the formula, with
  // an edge of 0.
  if (bySize && IsSquare()) return;
  const float edge =
      bySize && IsLandscape() ? std::copysign(object.WorldBounds().size.x / 2, basePosition.x) : 0;
  // Stretches the outer edge, then steps back by half a width that is not stretched. At 1.5 times,
  // a position of 200 with a half width of 50 goes to 250 * 1.5 - 50 = 325. The height stays as
  // laid out.
  object.SetLocalPosition({(edge + basePosition.x) * stretch - edge, basePosition.y});
}

}  // namespace tovin
