// The toys of the lion's room.
#include "engine/animation/animator.h"
#include "engine/effects/particles.h"
#include "engine/input/pointer.h"
#include "engine/scene/schema.h"
#include "playroom/hub/tovin_room_animations.h"

namespace tovin {

void TovinRoomAnimations::DescribeToys(Schema& schema) {
  using Hub = TovinRoomAnimations;
  schema.Field("MonkeyAnimator", &Hub::MonkeyAnimator)
      .Field("DuckImage", &Hub::DuckImage)
      .Field("_treeParticle", &Hub::_treeParticle)
      .Field("PotSounds", &Hub::PotSounds)
      .Handler("OnMusicInstruMentCalled", &Hub::OnMusicInstruMentCalled)
      .Handler("OnBallsButtonClick", &Hub::OnBallsButtonClick)
      .Handler("OnClickOfDanceButton", &Hub::OnClickOfDanceButton)
      .Handler("_OnPointerDown", &Hub::_OnPointerDown)
      .Handler("ClickonDrawerButton", &Hub::ClickonDrawerButton)
      .Handler("OnTeddyButonClick", &Hub::OnTeddyButonClick)
      .Handler("OnDuckButtonClick", &Hub::OnDuckButtonClick)
      .Handler("OnPenStandButonClick", &Hub::OnPenStandButonClick)
      .Handler("OnLampButonClick", &Hub::OnLampButonClick)
      .Handler("OnpotButtonClick", &Hub::OnpotButtonClick)
      .Handler("OnBookButonClick", &Hub::OnBookButonClick)
      .Handler("OnPumpkinButtonClick", &Hub::OnPumpkinButtonClick)
      .Handler("OnChristmasTreebuttonClick", &Hub::OnChristmasTreebuttonClick)
      .Handler("OnhangingLightbuttonClick", &Hub::OnhangingLightbuttonClick)
      .Handler("OnThemeObjectClick", &Hub::OnThemeObjectClick);
}

void TovinRoomAnimations::OnMusicInstruMentCalled(Ref<Object> /*button*/) {}
void TovinRoomAnimations::OnBallsButtonClick(Ref<Object> /*button*/) {}
void TovinRoomAnimations::OnClickOfDanceButton(Ref<Object> /*button*/) {}
void TovinRoomAnimations::_OnPointerDown(const PointerEvent& /*eventData*/) {}
void TovinRoomAnimations::ClickonDrawerButton(Ref<Object> /*button*/) {}
void TovinRoomAnimations::OnTeddyButonClick(Ref<Object> /*button*/) {}
void TovinRoomAnimations::OnDuckButtonClick(Ref<Object> /*button*/) {}
void TovinRoomAnimations::OnPenStandButonClick(Ref<Object> /*button*/) {}
void TovinRoomAnimations::OnLampButonClick(Ref<Object> /*button*/) {}
void TovinRoomAnimations::OnpotButtonClick(Ref<Object> /*button*/) {}
void TovinRoomAnimations::OnBookButonClick(Ref<Object> /*button*/) {}
void TovinRoomAnimations::OnPumpkinButtonClick(Ref<Object> /*button*/) {}
void TovinRoomAnimations::OnChristmasTreebuttonClick(Ref<Object> /*button*/) {}
void TovinRoomAnimations::OnhangingLightbuttonClick(Ref<Object> /*button*/) {}
void TovinRoomAnimations::OnThemeObjectClick(Ref<Object> /*button*/) {}
void TovinRoomAnimations::SetActiveGameObejct() {}
void TovinRoomAnimations::OnClickOfNewAnimationButton() {}

}  // namespace tovin
