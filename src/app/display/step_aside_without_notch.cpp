#include "app/display/follows_resolution.h"
#include "app/display/resolution_detector.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Moves an object aside unless a notch has done that already.
class StepAsideWithoutNotch : public FollowsResolution {
 public:
  static void Describe(Schema& schema) {
    schema.Field("_thisRect", &StepAsideWithoutNotch::_thisRect)
        .Field("_pos1", &StepAsideWithoutNotch::_pos1);
  }

 private:
  void UpdateResolution() override {
    (_thisRect ? *_thisRect : Self()).anchoredPosition = ResolutionDetector::HasNotch() ? Vec2() : _pos1;
  }

  Ref<Object> _thisRect;
  Vec2 _pos1{-14, 0};
};
TOVIN_COMPONENT(StepAsideWithoutNotch);

}  // namespace
}  // namespace tovin
