// Only the onboarding's template uses this.
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Slides or pops its object in, each time that it is shown.
class OnboardingEntrance : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("isPosAnim", &OnboardingEntrance::isPosAnim)
        .Field("FirstTab", &OnboardingEntrance::FirstTab)
        .Field("NewPos", &OnboardingEntrance::NewPos)
        .Field("OldPos", &OnboardingEntrance::OldPos)
        .Field("OldScale", &OnboardingEntrance::OldScale);
  }

 private:
  static constexpr float kDelay = 0.1f;

  // Starts from where the object stands, which after a first showing is where OnDeactivate put it
  // back.
  void OnActivate() override {
    entrance_ = isPosAnim ? tween::Move(Self(), NewPos, FirstTab ? 0.2f : 0.3f).Ease(Ease::Linear)
                          : tween::Scale(Self(), 1, 0.4f).Ease(Ease::OutBack);
    entrance_.Delay(kDelay);
  }
  void OnDeactivate() override {
    // Killed before the reset, or a tween still under way could write over the restored value.
    entrance_.Kill();
    if (isPosAnim) {
      Self().anchoredPosition = OldPos;
    } else {
      Self().scale = OldScale;
    }
  }

  bool isPosAnim = false;
  bool FirstTab = false;
  Vec2 NewPos, OldPos;
  // Full width and no height, so the pop-in to 1 unfolds the object upright only.
  Vec2 OldScale{1, 0};
  Tween entrance_;
};
TOVIN_COMPONENT(OnboardingEntrance);

}  // namespace
}  // namespace tovin
