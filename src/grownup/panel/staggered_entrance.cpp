#include <cmath>

#include "engine/animation/prepare_shown.h"
#include "engine/animation/tween.h"
#include "engine/render/fade_group.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kSmallScale = 0.7f;
constexpr float kFadeSeconds = 0.17f;
constexpr float kGapSeconds = 0.07f;

// A mirrored row stays so.
void Resize(Object& group, float scale) { group.scale = {group.scale.x < 0 ? -scale : scale, scale}; }

// Fades in the parts of a page one after another, each time the page is shown.
class StaggeredEntrance : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("lstCanvasObjects", &StaggeredEntrance::lstCanvasObjects)
        .Field("CustomTime", &StaggeredEntrance::CustomTime)
        .Field("Time", &StaggeredEntrance::Time);
  }

 private:
  // A part that grows in and is first drawn small would be rasterised at that size and again as it grows:
  // made ahead at its full size, it is drawn from that all the way.
  void OnActivate() override {
    for (const Ref<Object>& group : lstCanvasObjects) {
      tween::Kill(group);
      if (group->IsActiveSelf()) PrepareShownAt(*group, {std::copysign(1.f, group->scale.x), 1});
      group->GetOrAdd<FadeGroup>().alpha = 0;
      Resize(*group, kSmallScale);
    }
    Start(&StaggeredEntrance::FadeIn);
  }

  void OnDeactivate() override { Stop(&StaggeredEntrance::FadeIn); }

  Routine FadeIn() {
    for (const Ref<Object>& group : lstCanvasObjects) {
      const bool isShown = group->IsActiveSelf();
      const float seconds = !isShown ? 0 : CustomTime ? Time : kFadeSeconds;
      tween::Fade(group, 1, seconds).Ease(Ease::Linear);
      tween::Value(group, kSmallScale, 1, seconds, [group](float scale) {
        Resize(*group, scale);
      }).Ease(Ease::Linear);
      if (isShown) co_await Seconds(kGapSeconds);
    }
  }

  std::vector<Ref<Object>> lstCanvasObjects;
  bool CustomTime = false;
  float Time = 0;
};

}  // namespace

TOVIN_COMPONENT(StaggeredEntrance);

}  // namespace tovin
