/*
 * Switches a light on or off with each accepted tap and then moves the tapped object, through its
 * animator if it has one, otherwise with a short hop and squash made of tweens. A tap does nothing
 * at all while input is locked or when the light or the object is unset.
 */
#include "playroom/screen/halloween_cupboard.h"

#include "app/audio/click_sound.h"
#include "app/navigation/input_lock.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kHopSeconds = 0.1f;
constexpr float kSquash = 0.95f;

}  // namespace

TOVIN_COMPONENT(HalloweenCupboard);
// The name in the rooms' pack as devices keep it.
TOVIN_COMPONENT_FORMERLY(HalloweenCupboard, HalloweenTheme_Functionality);

void HalloweenCupboard::Describe(Schema& schema) {
  schema.Field("Hal_Light", &HalloweenCupboard::Hal_Light)
      .Field("PoseY1", &HalloweenCupboard::PoseY1)
      .Field("PoseY2", &HalloweenCupboard::PoseY2)
      .Handler("LightUpHalloween", &HalloweenCupboard::LightUpHalloween);
}

void HalloweenCupboard::LightUpHalloween(Ref<Object> clickedTransform) {
  if (!InputLock::canInput() || !Hal_Light || !clickedTransform) return;
  ClickSound::Play();
  Hal_Light->SetActive(!Hal_Light->IsActive());
  if (const Ref<Animator> animator = clickedTransform->Get<Animator>()) {
    animator->SetEnabled(true);
    animator->Play("Cupboard_Common");
    // With an animator the tweens below are left out, so the two do not move the object together.
    return;
  }
  // Copied, so the second half of the hop does not reach back into this component.
  const float secondY = PoseY2;
  tween::MoveY(clickedTransform, PoseY1, kHopSeconds).Then(clickedTransform, [clickedTransform, secondY] {
    tween::MoveY(clickedTransform, secondY, kHopSeconds);
  });
  tween::Scale(clickedTransform, kSquash, kHopSeconds).Then(clickedTransform, [clickedTransform] {
    tween::Scale(clickedTransform, 1, kHopSeconds);
  });
}

}  // namespace tovin
