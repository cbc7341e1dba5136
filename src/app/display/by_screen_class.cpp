// Components that give their object a scale or a place for each screen class.
#include "app/display/resolution_detector.h"
#include "app/display/screen_fit.h"
#include "app/settings/constants.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

using enum ScreenType;

const ScreenType& screenType = ResolutionDetector::screenType;
const float& aspect = ResolutionDetector::AspectRatio;

bool IsWide() { return screenType == Wide || screenType == ExtraWide; }

// Holds one value for each screen class.
class ByScreenClass : public FollowsResolution {
 protected:
  // Null before the screen has been classified.
  const Vec2* EntryFor(ScreenType type) const {
    const Vec2* entries[] = {nullptr, &fold, &extraTall, &tall, &wide, &extraWide, &normal, &normalTall};
    return entries[static_cast<int>(type)];
  }

  Vec2 fold, extraTall, tall, normalTall, normal, wide, extraWide;
};

class ObjectScale : public ByScreenClass {
 public:
  ObjectScale() {
    fold = Vec2::All(0.6f);
    extraTall = Vec2::All(0.7f);
    tall = Vec2::All(0.8f);
    normalTall = Vec2::All(0.85f);
    normal = wide = extraWide = Vec2::All(1);
  }

  static void Describe(Schema& schema) {
    schema.Field("ExtraTallFold6ScreenScale", &ObjectScale::fold)
        .Field("ExtraTallScreenScale", &ObjectScale::extraTall)
        .Field("TallScreenScale", &ObjectScale::tall)
        .Field("NormalTallScreenScale", &ObjectScale::normalTall)
        .Field("NormalScreenScale", &ObjectScale::normal)
        .Field("WideScreenScale", &ObjectScale::wide)
        .Field("ExtraWideScreenScale", &ObjectScale::extraWide)
        .Field("scaleOnbaording", &ObjectScale::scaleOnbaording);
  }

 private:
  static constexpr float kOnboardingGrowth = 1.2f;

  void UpdateResolution() override {
    // Between its bars a square screen has the shape of the next class, for every later reader too.
    if (ResolutionDetector::isLetterBoxOn && screenType == ExtrTallFold6) {
      ResolutionDetector::screenType = ExtraTall;
    }
    if (const Vec2* scale = EntryFor(screenType)) Self().scale = *scale;
    if (scaleOnbaording && IsWide()) Self().scale *= kOnboardingGrowth;
  }

  bool scaleOnbaording = false;
};
TOVIN_COMPONENT(ObjectScale);

class ObjectPosition : public ByScreenClass {
 public:
  static void Describe(Schema& schema) {
    schema.Field("ExtraFold6", &ObjectPosition::fold)
        .Field("ExtraTall", &ObjectPosition::extraTall)
        .Field("Tall", &ObjectPosition::tall)
        .Field("NormalTall", &ObjectPosition::normalTall)
        .Field("Normal", &ObjectPosition::normal)
        .Field("Wide", &ObjectPosition::wide)
        .Field("ExtraWide", &ObjectPosition::extraWide)
        .Field("updateOnlyX", &ObjectPosition::updateOnlyX)
        .Field("OverRidepositionForFold6", &ObjectPosition::OverRidepositionForFold6)
        .Field("IsHalloweenThemePos", &ObjectPosition::IsHalloweenThemePos);
  }

 private:
  static constexpr float kHalloweenX = -57;

  void OnFirstFrame() override { UpdateResolution(); }
  void UpdateResolution() override {
    const Vec2* place =
        EntryFor(screenType == ExtrTallFold6 && !OverRidepositionForFold6 ? ExtraTall : screenType);
    if (!place) return;
    Vec2& position = Self().anchoredPosition;
    position = {place->x, updateOnlyX ? position.y : place->y};
    if (updateOnlyX && IsHalloweenThemePos && aspect > 1.3f && aspect < 1.34f) position.x = kHalloweenX;
  }

  bool updateOnlyX = false;
  bool OverRidepositionForFold6 = false;
  bool IsHalloweenThemePos = false;
};
TOVIN_COMPONENT(ObjectPosition);

// Shrinks its object in step with a screen that is squarer than normal.
class ScreenScale : public FollowsResolution {
 public:
  static void Describe(Schema& schema) { schema.Field("wideScreenScale", &ScreenScale::wideScreenScale); }

 protected:
  Vec2 wideScreenScale{1, 1};

 private:
  void UpdateResolution() override {
    if (screenType == BelowExtraTallFold6) return;
    Self().scale = IsWide() || screenType == Normal ? wideScreenScale : Vec2::All(aspect / 1.6f);
  }
};
TOVIN_COMPONENT(ScreenScale);

class ScreenScale_WhyFree : public ScreenScale {
  void UpdateResolution() override {
    if (screenType == Normal || screenType == Wide) Self().scale = wideScreenScale;
    if (screenType == Tall) Self().scale = Vec2::All(aspect / 1.7f);
  }
};
TOVIN_COMPONENT(ScreenScale_WhyFree);

// Moves an object aside unless a notch has done that already.
class ManagePosition : public FollowsResolution {
 public:
  static void Describe(Schema& schema) {
    schema.Field("_thisRect", &ManagePosition::_thisRect).Field("_pos1", &ManagePosition::_pos1);
  }

 private:
  void UpdateResolution() override {
    (_thisRect ? *_thisRect : Self()).anchoredPosition = Constants::isNotchDevice ? Vec2() : _pos1;
  }

  Ref<Object> _thisRect;
  Vec2 _pos1{-14, 0};
};
TOVIN_COMPONENT(ManagePosition);

// Draws a balloon in towards the middle on squarer screens.
class BalloonPositionHandler : public FollowsResolution {
  void UpdateResolution() override {
    float bound = 0;
    if (screenType == ExtrTallFold6 || screenType == ExtraTall) bound = 200;
    if (screenType == Tall || screenType == NormalTall) bound = 250;
    const float x = Self().LocalPosition().x;
    if (bound > 0 && std::abs(x) > bound) tween::MoveLocalX(this, std::copysign(bound, x), 0.1f);
  }
};
TOVIN_COMPONENT(BalloonPositionHandler);

// Spreads the home screen's spring ornaments on a wide screen.
class SpringTheme_MainScreen : public FollowsResolution {
  void UpdateResolution() override {
    const Ref<Object> pot = Self().Find("MainLeftTrees/Theme_pot");
    const Ref<Object> basket = Self().Find("MainRightTrees/Basket (1)");
    if (!pot || !basket || screenType != Wide) return;
    pot->anchoredPosition = {-156, -100};
    basket->anchoredPosition = {-90, 124};
  }
};
TOVIN_COMPONENT(SpringTheme_MainScreen);

}  // namespace
}  // namespace tovin
