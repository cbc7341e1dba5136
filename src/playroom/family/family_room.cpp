#include "playroom/family/family_room.h"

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

}  // namespace

TOVIN_COMPONENT(FamilyRoomAnimations);

void FamilyRoomAnimations::Describe(Schema& schema) {
  CharacterManager::Describe(schema);
  schema.Handler("OnChacterButtonClick", &FamilyRoomAnimations::OnChacterButtonClick)
      .Field("FamilyRoomBottompanel", &FamilyRoomAnimations::FamilyRoomBottompanel);
}

void FamilyRoomAnimations::OnActivate() {
  TovinRoomAnimations::ClickOnFamilyButtonEvent.Add(this, &FamilyRoomAnimations::ClickOnFamilButton);
  TovinRoomAnimations::ClickOnFriendsButtonEvent.Add(this, &FamilyRoomAnimations::ClickOnFrindsButton);
  TovinRoomAnimations::CloseButtonPressedEvent.Add(this, &FamilyRoomAnimations::CloseButtonPressed);
  FamilyRoomBottompanel->anchoredPosition.y = kPanelHiddenY;
}

void FamilyRoomAnimations::OnDeactivate() {
  TovinRoomAnimations::ClickOnFamilyButtonEvent.Remove(this);
  TovinRoomAnimations::ClickOnFriendsButtonEvent.Remove(this);
  TovinRoomAnimations::CloseButtonPressedEvent.Remove(this);
}

void FamilyRoomAnimations::ClickOnFamilButton(float Delay) {
  if (TovinRoomAnimations::TovinState == PresentRoom::FamilyRoom) return;
  FamilyRoomBottompanel->anchoredPosition.y = kPanelHiddenY;
  tween::MoveY(FamilyRoomBottompanel, kPanelShownY, kPanelSeconds)
      .Ease(Ease::Linear)
      .Delay(Delay)
      .Then(this, &FamilyRoomAnimations::PanelIn);
  CallAfter(Delay, [] {
    TovinRoomAudioController::Instance->StopLoopAudio();
    Ref<Skeleton> lion = TovinRoomCharacterAnimations::Instance->TovinCCSkelton;
    lion->ClearAndPlay("Common/Happy_Walk/Tv_Happy_Walk_Right_R");
    lion->Queue("Room_Game/Tv_N_Idle");
  });
}

void FamilyRoomAnimations::PanelIn() { TovinRoomCharacterAnimations::Instance->ButtonsClickble = true; }

void FamilyRoomAnimations::ClickOnFrindsButton(float /*Delay*/) {
  if (TovinRoomAnimations::TovinState != PresentRoom::FamilyRoom) return;
  tween::MoveY(FamilyRoomBottompanel, kPanelHiddenY, kPanelSeconds).Ease(Ease::Linear);
}

void FamilyRoomAnimations::CloseButtonPressed() {
  tween::MoveY(FamilyRoomBottompanel, kPanelHiddenY, kPanelSeconds).Ease(Ease::Linear);
}

void FamilyRoomAnimations::OnChacterButtonClick(Ref<Object> character) {
  if (TovinRoomAnimations::TovinState != PresentRoom::FamilyRoom ||
      !TovinRoomCharacterAnimations::Instance->ButtonsClickble)
    return;
  ChacterButtonClick(character);
}

}  // namespace tovin
