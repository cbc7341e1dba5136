/*
 * One endless routine runs while the component is active, walking the list of animators and firing
 * the idle trigger on one at a time.
 */
#include "engine/animation/animator.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Has the buttons that are shown take turns at their idle animation.
class ButtonIdleTurns : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("lstAnimationGameObject", &ButtonIdleTurns::lstAnimationGameObject);
  }

 private:
  static constexpr float kPauseSeconds = 1.5f;
  static constexpr const char* kIdleTrigger = "Idle";

  void OnActivate() override { Start(&ButtonIdleTurns::TakeTurns); }
  void OnDeactivate() override { StopRoutines(); }
  Routine TakeTurns() {
    for (;;) {
      // This wait stands outside the inner loop, so an empty or wholly hidden list still yields
      // instead of spinning forever.
      co_await Seconds(kPauseSeconds);
      for (const Ref<Animator>& button : lstAnimationGameObject) {
        if (!button || !button->Self().IsActive()) continue;
        co_await Seconds(kPauseSeconds);
        // The button may have gone during the wait, so its reference is tested again.
        if (button) button->SetTrigger(kIdleTrigger);
      }
    }
  }

  std::vector<Ref<Animator>> lstAnimationGameObject;
};
TOVIN_COMPONENT(ButtonIdleTurns);

}  // namespace
}  // namespace tovin
