#include "engine/animation/tween.h"
#include "engine/render/fade_group.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kFadeDelay = 0.6f;
constexpr float kFadeSeconds = 0.3f;

// Fades its object in a little after it first shows.
class DelayedFadeIn : public Component {
  void OnFirstFrame() override {
    CallAfter(kFadeDelay, [this] { tween::Fade(Self(), 1, kFadeSeconds); });
  }
};
TOVIN_COMPONENT(DelayedFadeIn);

}  // namespace
}  // namespace tovin
