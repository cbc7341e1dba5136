#include "app/display/follows_resolution.h"
#include "app/display/resolution_detector.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

using enum ScreenType;

// Shrinks its object in step with a screen that is squarer than normal.
class ShrinkWithAspect : public FollowsResolution {
 public:
  static void Describe(Schema& schema) {
    schema.Field("wideScreenScale", &ShrinkWithAspect::wideScreenScale);
  }

 protected:
  Vec2 wideScreenScale{1, 1};

 private:
  void UpdateResolution() override {
    const ScreenType type = ResolutionDetector::ScreenClass();
    if (type == Unclassified) return;
    const bool longEnough = type == Normal || type == Wide || type == ExtraWide;
    Self().scale = longEnough ? wideScreenScale : Vec2::All(ResolutionDetector::Aspect() / 1.6f);
  }
};
TOVIN_COMPONENT(ShrinkWithAspect);

// Shrinks its object on a tall screen only, and a little less.
class ShrinkOnTallScreen : public ShrinkWithAspect {
  void UpdateResolution() override {
    const ScreenType type = ResolutionDetector::ScreenClass();
    if (type == Normal || type == Wide) Self().scale = wideScreenScale;
    if (type == Tall) Self().scale = Vec2::All(ResolutionDetector::Aspect() / 1.7f);
  }
};
// Lives here because it is the class above with other screen classes left alone.
TOVIN_COMPONENT(ShrinkOnTallScreen);

}  // namespace
}  // namespace tovin
