#include "playroom/friends/friends_room.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "playroom/cast/room_audio.h"
#include "playroom/cast/room_lion.h"
#include "playroom/hub/tovin_room_animations.h"

namespace tovin {
namespace {

constexpr float kPanelShownY = 0;
constexpr float kPanelHiddenY = -150;
constexpr float kPanelSeconds = 1;
constexpr float kPanelLag = 0.3f;

}  // namespace

TOVIN_COMPONENT(FreindsRoomAnimations);

void FreindsRoomAnimations::Describe(Schema& schema) {
  CharacterManager::Describe(schema);
  schema.Handler("OnChacterButtonClick", &FreindsRoomAnimations::OnChacterButtonClick)
      .Field("FrinedsRoomBottompanel", &FreindsRoomAnimations::FrinedsRoomBottompanel);
}

void FreindsRoomAnimations::OnActivate() {
  TovinRoomAnimations::ClickOnFriendsButtonEvent.Add(this, &FreindsRoomAnimations::ClickOnFrindsButton);
  TovinRoomAnimations::ClickOnFamilyButtonEvent.Add(this, &FreindsRoomAnimations::ClickOnFamilyButton);
  TovinRoomAnimations::CloseButtonPressedEvent.Add(this, &FreindsRoomAnimations::CloseButtonPressed);
  FrinedsRoomBottompanel->anchoredPosition.y = kPanelHiddenY;
}

void FreindsRoomAnimations::OnDeactivate() {
  TovinRoomAnimations::ClickOnFriendsButtonEvent.Remove(this);
  TovinRoomAnimations::ClickOnFamilyButtonEvent.Remove(this);
  TovinRoomAnimations::CloseButtonPressedEvent.Remove(this);
}

void FreindsRoomAnimations::ClickOnFrindsButton(float Delay) {
  if (TovinRoomAnimations::TovinState == PresentRoom::FriendsRoom) return;
  tween::MoveY(FrinedsRoomBottompanel, kPanelShownY, kPanelSeconds)
      .Ease(Ease::Linear)
      .Delay(Delay + kPanelLag)
      .Then(this, &FreindsRoomAnimations::PanelIn);
  CallAfter(Delay, [] {
    TovinRoomAudioController::Instance->StopLoopAudio();
    Ref<Skeleton> lion = TovinRoomCharacterAnimations::Instance->TovinCCSkelton;
    lion->ClearAndPlay("Common/Happy_Walk/Tv_Happy_Walk_Left_R");
    lion->Queue("Room_Game/Tv_N_Idle");
  });
}

void FreindsRoomAnimations::PanelIn() { TovinRoomCharacterAnimations::Instance->ButtonsClickble = true; }

void FreindsRoomAnimations::ClickOnFamilyButton(float /*Delay*/) {
  if (TovinRoomAnimations::TovinState != PresentRoom::FriendsRoom) return;
  tween::MoveY(FrinedsRoomBottompanel, kPanelHiddenY, kPanelSeconds).Ease(Ease::Linear);
}

void FreindsRoomAnimations::CloseButtonPressed() {
  tween::MoveY(FrinedsRoomBottompanel, kPanelHiddenY, kPanelSeconds).Ease(Ease::Linear);
}

void FreindsRoomAnimations::OnChacterButtonClick(Ref<Object> character) {
  if (TovinRoomAnimations::TovinState != PresentRoom::FriendsRoom ||
      !TovinRoomCharacterAnimations::Instance->ButtonsClickble)
    return;
  ChacterButtonClick(character);
}

}  // namespace tovin
