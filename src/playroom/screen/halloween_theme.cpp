/*
 * Answers a tap by switching a light over and giving the tapped object a little movement. An
 * animator on the object plays its clip; without one, two pairs of tweens run side by side, each
 * 0.1 s out and 0.1 s back. Nothing changes, and no click sounds, unless input is open and both
 * objects are set.
 */
#include "playroom/screen/halloween_theme.h"

#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kHopSeconds = 0.1f;
constexpr float kSquash = 0.95f;

}  // namespace

TOVIN_COMPONENT(HalloweenTheme_Functionality);

void HalloweenTheme_Functionality::Describe(Schema& schema) {
  schema.Field("Hal_Light", &HalloweenTheme_Functionality::Hal_Light)
      .Field("PoseY1", &HalloweenTheme_Functionality::PoseY1)
      .Field("PoseY2", &HalloweenTheme_Functionality::PoseY2)
      .Handler("LightUpHalloween", &HalloweenTheme_Functionality::LightUpHalloween);
}

void HalloweenTheme_Functionality::LightUpHalloween(Ref<Object> clickedTransform) {
  if (!InputLock::canInput() || !Hal_Light || !clickedTransform) return;
  StackManager::PlayAudio();
  Hal_Light->SetActive(!Hal_Light->IsActive());
  if (const Ref<Animator> animator = clickedTransform->Get<Animator>()) {
    animator->SetEnabled(true);
    animator->Play("Cupboard_Common");
    return;
  }
  const float secondY = PoseY2;
  // The hop ends at PoseY2, not where the object stood before, so PoseY2 has to be its resting
  // height.
  tween::MoveY(clickedTransform, PoseY1, kHopSeconds).Then(clickedTransform, [clickedTransform, secondY] {
    tween::MoveY(clickedTransform, secondY, kHopSeconds);
  });
  // Squashes to 0.95 and ends at exactly 1, whatever the scale was before the tap.
  tween::Scale(clickedTransform, kSquash, kHopSeconds).Then(clickedTransform, [clickedTransform] {
    tween::Scale(clickedTransform, 1, kHopSeconds);
  });
}

}  // namespace tovin
