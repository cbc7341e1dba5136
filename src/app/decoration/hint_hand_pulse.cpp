/*
 * An event shrinks a button to 0.95, then its height and width spring back on separate timings;
 * deactivation cancels the pulse.
 */
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Makes a button pulse under the hint hand.
class HintHandPulse : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("ButtonClick", &HintHandPulse::ButtonClick)
        .Handler("onEventTriggerCalled", &HintHandPulse::onEventTriggerCalled);
  }

 private:
  void onEventTriggerCalled() {
    if (!ButtonClick) return;
    tween::Scale(ButtonClick, 0.95f, 0.15f).Then(this, &HintHandPulse::Rebound);
  }
  void Rebound() {
    tween::Sequence(ButtonClick)
        .Append(tween::ScaleY(ButtonClick, 1.07f, 0.15f))
        .Append(tween::ScaleY(ButtonClick, 1, 0.27f));
    // Runs beside the height's sequence and settles first: 0.225 + 0.15 = 0.375 s against 0.15 +
    // 0.27 = 0.42 s.
    tween::Sequence(ButtonClick)
        .Append(tween::ScaleX(ButtonClick, 1.04f, 0.225f))
        .Append(tween::ScaleX(ButtonClick, 1, 0.15f));
  }
  void OnDeactivate() override {
    if (!ButtonClick) return;
    // Killed before the reset, or a running tween could overwrite the scale again.
    tween::Kill(ButtonClick);
    ButtonClick->scale = {1, 1};
  }

  Ref<Object> ButtonClick;
};
TOVIN_COMPONENT(HintHandPulse);

}  // namespace
}  // namespace tovin
