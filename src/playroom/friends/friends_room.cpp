#include "playroom/friends/friends_room.h"

#include <algorithm>

#include "app/display/resolution_detector.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "playroom/cast/room_audio.h"
#include "playroom/cast/room_lion.h"
#include "playroom/friends/friend_lines.h"
#include "playroom/friends/friends_layout.h"
#include "playroom/hub/tovin_room_animations.h"

namespace tovin {
namespace {

constexpr float kPanelShown = 0;
constexpr float kPanelHidden = -150;
constexpr float kPanelSeconds = 1;
constexpr float kQuindleSlideSeconds = 0.3f;
constexpr int kIdlesBeforeABlink = 2;

Ref<Skeleton> Registered(const CharacterManager& room, std::string_view name) {
  const auto found = room.characterInfoDictionary.find(name);
  return found == room.characterInfoDictionary.end() ? nullptr : found->second->skeletonGraphic;
}

// Where the lion stands among the room's things, which a squarer window draws in about the room's centre.
float FittedLionX(float lionX) {
  const Ref<TovinRoomAnimations>& hub = TovinRoomAnimations::Instance;
  const Ref<Object> centre = hub ? hub->CenterOfFriends : nullptr;
  if (!centre) return lionX;
  const float centreX = centre->anchoredPosition.x;
  return centreX + (lionX - centreX) * centre->scale.x;
}

}  // namespace

TOVIN_COMPONENT(FreindsRoomAnimations);

void FreindsRoomAnimations::Describe(Schema& schema) {
  CharacterManager::Describe(schema);
  schema.Field("FriendsRoomIntro1", &FreindsRoomAnimations::FriendsRoomIntro1)
      .Field("TheyareMyBestFriends", &FreindsRoomAnimations::TheyareMyBestFriends)
      .Field("PellaIntro", &FreindsRoomAnimations::PellaIntro)
      .Field("SorraIntro", &FreindsRoomAnimations::SorraIntro)
      .Field("QuindleIntro1", &FreindsRoomAnimations::QuindleIntro1)
      .Field("QuindleIntro2", &FreindsRoomAnimations::QuindleIntro2)
      .Field("FriendsBeachSound", &FreindsRoomAnimations::FriendsBeachSound)
      .Field("FishjumpSound", &FreindsRoomAnimations::FishjumpSound)
      .Field("HeyLetsDance", &FreindsRoomAnimations::HeyLetsDance)
      .Field("LetsDanceTogether", &FreindsRoomAnimations::LetsDanceTogether)
      .Field("DanceLoopSound", &FreindsRoomAnimations::DanceLoopSound)
      .Field("LetsHaveSomeFun", &FreindsRoomAnimations::LetsHaveSomeFun)
      .Field("MyNameisTovin", &FreindsRoomAnimations::MyNameisTovin)
      .Field("PellatheRabbit", &FreindsRoomAnimations::PellatheRabbit)
      .Field("SorratheCat", &FreindsRoomAnimations::SorratheCat)
      .Field("QuindletheBear", &FreindsRoomAnimations::QuindletheBear)
      .Field("CupBoardCar", &FreindsRoomAnimations::CupBoardCar)
      .Field("CupBOardCommonSound", &FreindsRoomAnimations::CupBOardCommonSound)
      .Field("BirdSound", &FreindsRoomAnimations::BirdSound)
      .Field("SmallCarSound", &FreindsRoomAnimations::SmallCarSound)
      .Field("BigCarSound", &FreindsRoomAnimations::BigCarSound)
      .Field("TrainSound", &FreindsRoomAnimations::TrainSound)
      .Field("TeddySouds", &FreindsRoomAnimations::TeddySouds)
      .Field("ElephentSounds", &FreindsRoomAnimations::ElephentSounds)
      .Field("ToyChair", &FreindsRoomAnimations::ToyChair)
      .Field("FrinedsRoomBottompanel", &FreindsRoomAnimations::FrinedsRoomBottompanel)
      .Field("Q1_Tease", &FreindsRoomAnimations::Q1_Tease)
      .Field("Q1_Tease_01", &FreindsRoomAnimations::Q1_Tease_01)
      .Field("Sq_Tease01", &FreindsRoomAnimations::Sq_Tease01)
      .Field("Px_N_Tease01", &FreindsRoomAnimations::Px_N_Tease01)
      .Field("Px_N_Expression_02", &FreindsRoomAnimations::Px_N_Expression_02)
      .Field("Quindle_Yehhh", &FreindsRoomAnimations::Quindle_Yehhh)
      .Field("Quindle_Hello", &FreindsRoomAnimations::Quindle_Hello)
      .Field("Quindle_Blink", &FreindsRoomAnimations::Quindle_Blink)
      .Field("Quindle_Whoohhh", &FreindsRoomAnimations::Quindle_Whoohhh)
      .Field("Quindle_Laugh", &FreindsRoomAnimations::Quindle_Laugh)
      .Field("Quindle_Laugh_1", &FreindsRoomAnimations::Quindle_Laugh_1)
      .Field("Quindle_Laugh_2", &FreindsRoomAnimations::Quindle_Laugh_2)
      .Field("Hey", &FreindsRoomAnimations::Hey)
      .Field("Sorra_Yeahhh", &FreindsRoomAnimations::Sorra_Yeahhh)
      .Field("Hi_Sorra", &FreindsRoomAnimations::Hi_Sorra)
      .Field("Sorra_laugh", &FreindsRoomAnimations::Sorra_laugh)
      .Field("Sorra_Blink", &FreindsRoomAnimations::Sorra_Blink)
      .Field("Sorra_Ohh", &FreindsRoomAnimations::Sorra_Ohh)
      .Field("Sorra_laugh1", &FreindsRoomAnimations::Sorra_laugh1)
      .Field("Pella_Yaaaa", &FreindsRoomAnimations::Pella_Yaaaa)
      .Field("Pella_Blink", &FreindsRoomAnimations::Pella_Blink)
      .Field("Pella_hi", &FreindsRoomAnimations::Pella_hi)
      .Field("Pella_Laugh", &FreindsRoomAnimations::Pella_Laugh)
      .Field("Pella_Ummmmm", &FreindsRoomAnimations::Pella_Ummmmm)
      .Field("Pella_Ohh_1", &FreindsRoomAnimations::Pella_Ohh_1)
      .Field("Pella_Laugh_1", &FreindsRoomAnimations::Pella_Laugh_1)
      .Field("_ballsSwingAnimName", &FreindsRoomAnimations::_ballsSwingAnimName)
      .Field("_snowObjAnimName", &FreindsRoomAnimations::_snowObjAnimName)
      .Field("_ballsTouch", &FreindsRoomAnimations::_ballsTouch)
      .Field("_snowGlobe", &FreindsRoomAnimations::_snowGlobe)
      .Field("_shoesScaleAnimName", &FreindsRoomAnimations::_shoesScaleAnimName)
      .Field("Pot_Rabbit_Tap", &FreindsRoomAnimations::Pot_Rabbit_Tap)
      .Handler("OnChacterButtonClick", &FreindsRoomAnimations::OnChacterButtonClick)
      .Handler("OnToyChairButonClick", &FreindsRoomAnimations::OnToyChairButonClick)
      .Handler("OnTeddyElePhentButonClick", &FreindsRoomAnimations::OnTeddyElePhentButonClick)
      .Handler("OnSmallCarButtonClick", &FreindsRoomAnimations::OnSmallCarButtonClick)
      .Handler("OnBigCarButtonClick", &FreindsRoomAnimations::OnBigCarButtonClick)
      .Handler("OnBirdButtonClick", &FreindsRoomAnimations::OnBirdButtonClick)
      .Handler("OnCupBOardCarButtonClick", &FreindsRoomAnimations::OnCupBOardCarButtonClick)
      .Handler("OnCupBOardCommonButtonClick", &FreindsRoomAnimations::OnCupBOardCommonButtonClick)
      .Handler("OnAuqariumButtonClick", &FreindsRoomAnimations::OnAuqariumButtonClick)
      .Handler("OnClickonPhotoFrame", &FreindsRoomAnimations::OnClickonPhotoFrame)
      .Handler("OnTrainButtonClick", &FreindsRoomAnimations::OnTrainButtonClick)
      .Handler("OnBallsButtonClick", &FreindsRoomAnimations::OnBallsButtonClick)
      .Handler("OnSnowObjButtonClick", &FreindsRoomAnimations::OnSnowObjButtonClick)
      .Handler("OnSnowGlobeClick", &FreindsRoomAnimations::OnSnowGlobeClick)
      .Handler("OnThemeObjectClick", &FreindsRoomAnimations::OnThemeObjectClick)
      .Handler("OnShoesButtonClick", &FreindsRoomAnimations::OnShoesButtonClick)
      .Handler("CheckAllTheCharacters", &FreindsRoomAnimations::CheckAllTheCharacters);
}

// Activation and leaving

void FreindsRoomAnimations::OnActivate() {
  // A dance cut short by the screen closing under it must not keep the new room's buttons refused.
  FriendsIDleCoroutineRunning = false;
  PellaSkeleton = Registered(*this, "Pella");
  SorraSkeleton = Registered(*this, "Sorra");
  QuindleSkeleton = Registered(*this, "Quindle");
  for (const char* name : {"Pella", "Sorra", "Quindle"}) {
    const Ref<Skeleton> skeleton = FriendNamed(name).skeleton;
    if (!skeleton) continue;
    const std::string friendName = name;
    skeleton->completed.Add(
        this, [this, friendName](const std::string& animation) { OnFriendCompleted(friendName, animation); });
    skeleton->cued.Add(this, [this, friendName](const std::string& event, const std::string&) {
      OnFriendCue(friendName, event);
    });
  }
  TovinRoomAnimations::ClickOnFriendsButtonEvent.Add(this, &FreindsRoomAnimations::ClickOnFrindsButton);
  TovinRoomAnimations::ClickOnFamilyButtonEvent.Add(this, &FreindsRoomAnimations::ClickOnFamilyButton);
  TovinRoomAnimations::CloseButtonPressedEvent.Add(this, &FreindsRoomAnimations::CloseButtonPressed);
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &FreindsRoomAnimations::OnResolutionChanged);
  SetScalePosAccrodingToResolution();
  if (FrinedsRoomBottompanel) FrinedsRoomBottompanel->anchoredPosition.y = kPanelHidden;
  if (trainButton_) trainButton_->SetEnabled(true);
}

void FreindsRoomAnimations::OnDeactivate() {
  for (const Ref<Skeleton>& skeleton : {PellaSkeleton, SorraSkeleton, QuindleSkeleton}) {
    if (!skeleton) continue;
    skeleton->completed.Remove(this);
    skeleton->cued.Remove(this);
  }
  TovinRoomAnimations::ClickOnFriendsButtonEvent.Remove(this);
  TovinRoomAnimations::ClickOnFamilyButtonEvent.Remove(this);
  TovinRoomAnimations::CloseButtonPressedEvent.Remove(this);
  ResolutionDetector::OnResolutionChangedEvent.Remove(this);
  // The routines end with the room, and a dance with them.
  EndDance();
}

void FreindsRoomAnimations::ClickOnFrindsButton(float Delay) {
  const PresentRoom from = TovinRoomAnimations::TovinState;
  if (from != PresentRoom::TovinRoom && from != PresentRoom::FamilyRoom) return;
  SlidePanel(kPanelShown, Delay + 0.3f);
  Stop(&FreindsRoomAnimations::PlayFriendsAnimationsInSequence);
  Start(&FreindsRoomAnimations::PlayFriendsAnimationsInSequence, Delay - 0.5f);
}

void FreindsRoomAnimations::OnPanelUp() {
  ISFriendsRoomItemsClickble = true;
  if (TovinRoomCharacterAnimations::Instance) TovinRoomCharacterAnimations::Instance->ButtonsClickble = true;
}

void FreindsRoomAnimations::ClickOnFamilyButton(float) {
  if (TovinRoomAnimations::TovinState != PresentRoom::FriendsRoom) return;
  SlidePanel(kPanelHidden, 0);
  ISFriendsRoomItemsClickble = false;
  CancelCall(&FreindsRoomAnimations::CallDleAnimation);
  if (audioSource) audioSource->Stop();
  Stop(&FreindsRoomAnimations::SetIDleAnimation);
  Stop(&FreindsRoomAnimations::PlayFriendsAnimationsInSequence);
  ISFriendIntroCoroutineRunning = false;
  EndDance();
  // Quindle too: left in his introduction, his idle would never be taken up again.
  SetFriendsIdle();
}

void FreindsRoomAnimations::CloseButtonPressed() {
  if (audioSource) audioSource->Stop();
  SlidePanel(kPanelHidden, 0);
  if (TovinRoomAnimations::TovinState != PresentRoom::FriendsRoom) return;
  ISFriendsRoomItemsClickble = false;
  StopDance();
  StopIdleAndFrindsCorutine();
  Stop(&FreindsRoomAnimations::SetIDleAnimation);
  EndDance();
}

void FreindsRoomAnimations::SlidePanel(float y, float delay) {
  if (!FrinedsRoomBottompanel) return;
  Tween slide = tween::MoveY(FrinedsRoomBottompanel, y, kPanelSeconds).Ease(Ease::Linear).Delay(delay);
  if (y == kPanelShown) slide.Then(this, &FreindsRoomAnimations::OnPanelUp);
}

// Stopping and idling

void FreindsRoomAnimations::StopIdleAndFrindsCorutine() {
  if (IsIDleCoroutineIsWaiting && !FriendsIDleCoroutineRunning) {
    IsIDleCoroutineIsWaiting = false;
    Stop(&FreindsRoomAnimations::SetIDleAnimation);
  }
  if (ISFriendIntroCoroutineRunning) {
    if (QuindleIsOutSideScreen) PlaceQuindleInTheRoom(kQuindleSlideSeconds);
    Stop(&FreindsRoomAnimations::PlayFriendsAnimationsInSequence);
    ISFriendIntroCoroutineRunning = false;
  }
  SetAllCharctersIdle();
  CancelCall(&FreindsRoomAnimations::CallDleAnimation);
}

void FreindsRoomAnimations::SetAllCharctersIdle() {
  if (audioSource && audioSource->IsPlaying()) {
    audioSource->clip = {};
    audioSource->Stop();
  }
  if (TovinRoomAudioController::Instance) TovinRoomAudioController::Instance->StopLoopAudio();
  SetFriendsIdle();
  PlaySpecificAnimation("Room_Game/Tv_N_Idle", nullptr, false);
}

void FreindsRoomAnimations::SetFriendsIdle() {
  for (const char* name : {"Quindle", "Sorra", "Pella"}) {
    const Friend pal = FriendNamed(name);
    PlaySpecificAnimation("Idle", pal.skeleton, false);
    *pal.state = CharcterState::Idle;
  }
}

void FreindsRoomAnimations::RestartIdleAfter(float seconds) {
  if (ISFriendIntroCoroutineRunning) return;
  StopIdleAndFrindsCorutine();
  CallAfter(seconds, &FreindsRoomAnimations::CallDleAnimation);
}

// The friends' own animations

FreindsRoomAnimations::Friend FreindsRoomAnimations::FriendNamed(std::string_view name) {
  if (name == "Pella") return {PellaSkeleton, &PellaCharacterState, &PellaIdleCounter};
  if (name == "Sorra") return {SorraSkeleton, &SorraCharacterState, &SorraIdleCounter};
  return {QuindleSkeleton, &QuindleCharacterState, &QuindleIdleCounter};
}

CharcterState FreindsRoomAnimations::StateOf(std::string_view friendName) const {
  if (friendName == "Pella") return PellaCharacterState;
  if (friendName == "Sorra") return SorraCharacterState;
  return QuindleCharacterState;
}

void FreindsRoomAnimations::OnFriendCompleted(const std::string& friendName, const std::string& animation) {
  const Friend pal = FriendNamed(friendName);
  const FriendLines& lines = *LinesOf(friendName);
  switch (*pal.state) {
    case CharcterState::Idle:
      if ((animation == "Idle" || animation == "Idle_EB") && *pal.idleCounter < kIdlesBeforeABlink) {
        ++*pal.idleCounter;
        PlaySpecificAnimation("Idle", pal.skeleton, false);
      } else if (animation == "Idle" && *pal.idleCounter >= kIdlesBeforeABlink) {
        PlaySpecificAnimation("Idle_EB", pal.skeleton, false);
        *pal.idleCounter = 0;
      }
      break;
    case CharcterState::SelfIntro:
      if (animation == lines.selfIntro) ReturnToIdle(pal, true);
      break;
    case CharcterState::Intro:
      if (animation == lines.wondering) {
        PlaySpecificAnimation(std::string(lines.afterWondering), pal.skeleton, false);
      } else if (std::ranges::count(lines.introEnds, animation) > 0) {
        ReturnToIdle(pal, false);
      }
      break;
    case CharcterState::None: break;
  }
}

void FreindsRoomAnimations::ReturnToIdle(const Friend& pal, bool fromSelfIntro) {
  PlaySpecificAnimation("Idle", pal.skeleton, false);
  *pal.state = CharcterState::Idle;
  if (!fromSelfIntro) return;
  CancelCall(&FreindsRoomAnimations::CallDleAnimation);
  CallAfter(1, &FreindsRoomAnimations::CallDleAnimation);
}

void FreindsRoomAnimations::OnFriendCue(const std::string& friendName, const std::string& event) {
  const Ref<Skeleton> skeleton = FriendNamed(friendName).skeleton;
  if (!skeleton || !VoicesCue(friendName, skeleton->Current(), event)) return;
  if (const AudioClip& clip = ClipNamed(ClipOfCue(event)); clip && audioSource)
    audioSource->PlayOneShot(clip);
}

const AudioClip& FreindsRoomAnimations::ClipNamed(std::string_view field) const {
  static const AudioClip kNone;
  const std::pair<std::string_view, const AudioClip*> clips[] = {
      {"Q1_Tease", &Q1_Tease},
      {"Q1_Tease_01", &Q1_Tease_01},
      {"Sq_Tease01", &Sq_Tease01},
      {"Px_N_Tease01", &Px_N_Tease01},
      {"Px_N_Expression_02", &Px_N_Expression_02},
      {"Quindle_Yehhh", &Quindle_Yehhh},
      {"Quindle_Hello", &Quindle_Hello},
      {"Quindle_Blink", &Quindle_Blink},
      {"Quindle_Whoohhh", &Quindle_Whoohhh},
      {"Quindle_Laugh", &Quindle_Laugh},
      {"Quindle_Laugh_1", &Quindle_Laugh_1},
      {"Quindle_Laugh_2", &Quindle_Laugh_2},
      {"Hey", &Hey},
      {"Sorra_Yeahhh", &Sorra_Yeahhh},
      {"Hi_Sorra", &Hi_Sorra},
      {"Sorra_laugh", &Sorra_laugh},
      {"Sorra_Blink", &Sorra_Blink},
      {"Sorra_Ohh", &Sorra_Ohh},
      {"Sorra_laugh1", &Sorra_laugh1},
      {"Pella_Yaaaa", &Pella_Yaaaa},
      {"Pella_Blink", &Pella_Blink},
      {"Pella_hi", &Pella_hi},
      {"Pella_Laugh", &Pella_Laugh},
      {"Pella_Ummmmm", &Pella_Ummmmm},
      {"Pella_Ohh_1", &Pella_Ohh_1},
      {"Pella_Laugh_1", &Pella_Laugh_1},
  };
  for (const auto& [name, clip] : clips)
    if (name == field) return *clip;
  return kNone;
}

void FreindsRoomAnimations::Say(const RoomLine& line) {
  Start(&FreindsRoomAnimations::PlayClip, line.Clip(), 0.f, false);
}

// Layout

void FreindsRoomAnimations::OnResolutionChanged(Vec2) { SetScalePosAccrodingToResolution(); }

void FreindsRoomAnimations::SetScalePosAccrodingToResolution() {
  const FriendsLayout layout = FriendsLayoutFor(ResolutionDetector::screenType);
  QuindlemovingPosition = layout.quindleX;
  for (const Ref<Skeleton>& skeleton : {QuindleSkeleton, PellaSkeleton, SorraSkeleton})
    if (skeleton) skeleton->Self().scale = {layout.scale, layout.scale};
  if (ToyChair) ToyChair->scale = {layout.scale, layout.scale};
  // The lion's body, which walks; his skeleton inside it keeps its own size.
  Object* lion =
      TovinRoomCharacterAnimations::Instance ? &TovinRoomCharacterAnimations::Instance->Self() : nullptr;
  if (lion) lion->scale = {layout.scale, layout.scale};
  const bool lionIsHere = TovinRoomAnimations::TovinState == PresentRoom::FriendsRoom;
  if (lionIsHere) {
    if (lion) lion->anchoredPosition.x = FittedLionX(layout.lionX);
    if (PellaSkeleton) PellaSkeleton->Self().anchoredPosition.x = layout.pellaX;
  }
  if (layout.placesQuindleOnlyWhenHere && !lionIsHere) return;
  if (!QuindleIsOutSideScreen && QuindleSkeleton)
    QuindleSkeleton->Self().anchoredPosition.x = QuindlemovingPosition;
}

void FreindsRoomAnimations::PlaceQuindleInTheRoom(float seconds) {
  if (QuindleSkeleton)
    tween::MoveX(QuindleSkeleton->Self(), QuindlemovingPosition, seconds).Ease(Ease::Linear);
}

}  // namespace tovin
