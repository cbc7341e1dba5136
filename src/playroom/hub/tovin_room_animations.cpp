#include "playroom/hub/tovin_room_animations.h"

#include "app/audio/click_sound.h"
#include "app/display/resolution_detector.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/screen_navigation.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/stack_manager.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/run.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll/scroll_view.h"
#include "playroom/cast/room_audio.h"
#include "playroom/cast/room_lion.h"
#include "playroom/friends/friends_room.h"
#include "playroom/screen/rooms_screen.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

using namespace walk_plan;

// Nothing sets it but this, once it is already 1, so the lion's room keeps its usual side unless an earlier
// version stored it.
constexpr DeviceValue<int> kSidesSwitch{"TovinRoomSwitch", 0,
                                        "1 where the lion's room may draw its sides swapped, once a run."};
constexpr float kPressDelay = 0.4f;  // The continuation follows 0.75 s after the press.
constexpr float kPanelHiddenY = -150;
constexpr float kPanelSeconds = 1;
constexpr float kQuindleOutsideX = 1200;

PresentRoom& lionsRoom = PerRun(PresentRoom::TovinRoom);
Event<float>& setsOffToFamily = PerRun<Event<float>>();
Event<float>& setsOffToFriends = PerRun<Event<float>>();
Event<>& setsOffHome = PerRun<Event<>>();
// The sides are drawn at the first visit of a run that the stored switch allows, and kept for the run.
bool& sidesDrawn = PerRun(false);
bool& sidesSwapped = PerRun(false);

constexpr const char* kSetOffRight = "Common/Happy_Walk/Tv_Idle_To_Happy_Walk_Right";
constexpr const char* kWalkRight = "Common/Happy_Walk/Tv_Happy_Walk_Right";
constexpr const char* kSetOffLeft = "Common/Happy_Walk/Tv_Idle_To_Happy_Walk_Left";
constexpr const char* kWalkLeft = "Common/Happy_Walk/Tv_Happy_Walk_Left";
constexpr const char* kStopLeft = "Common/Happy_Walk/Tv_Happy_Walk_Left_R";
constexpr const char* kStopRight = "Common/Happy_Walk/Tv_Happy_Walk_Right_R";
constexpr const char* kIdle = "Room_Game/Tv_N_Idle";

RoomLion& Lion() { return *RoomLion::Instance; }
Object& LionBody() { return Lion().Self(); }

const char* NameOf(PresentRoom room) {
  switch (room) {
    case PresentRoom::TovinRoom: return "TovinRoom";
    case PresentRoom::FriendsRoom: return "FriendsRoom";
    case PresentRoom::FamilyRoom: return "FamilyRoom";
  }
  return "";
}

void ShowBlock(bool shown) {
  if (Lion().BlockImage) Lion().BlockImage->SetActive(shown);
}

void SetInteractable(const Ref<Button>& button, bool interactable) {
  if (button) button->interactable = interactable;
}

// A disabled button would still cover the lion's touch zones, so it goes with its object.
void EnableTovinButton(const Ref<Button>& button, bool enabled) {
  if (!button) return;
  button->SetEnabled(enabled);
  button->Self().SetActive(enabled);
}

// While the scroll follows a walk, a finger may not pull it elsewhere, nor leave it gliding on afterwards.
void HoldScroll(bool held) {
  const Ref<ScrollView> scroll = RoomsScreen::Instance->_ScrollRect;
  if (!scroll) return;
  scroll->StopMovement();
  scroll->horizontal = !held;
}

void StartWalkingSound(const AudioClip& clip) {
  RoomAudio& audio = *RoomAudio::Instance;
  audio.Start(audio.PlayClip(clip, 0, true));
}

}  // namespace

TOVIN_COMPONENT(TovinRoomAnimations);

PresentRoom TovinRoomAnimations::LionsRoom() { return lionsRoom; }
Event<float>& TovinRoomAnimations::SetsOffToFamily() { return setsOffToFamily; }
Event<float>& TovinRoomAnimations::SetsOffToFriends() { return setsOffToFriends; }
Event<>& TovinRoomAnimations::SetsOffHome() { return setsOffHome; }
void TovinRoomAnimations::SwapSides(bool swapped) { sidesSwapped = swapped; }
bool TovinRoomAnimations::SidesSwapped() { return sidesSwapped; }

void TovinRoomAnimations::Describe(Schema& schema) {
  CharacterManager::Describe(schema);
  using Hub = TovinRoomAnimations;
  schema.Field("TovinMovingoffsetFrinds", &Hub::TovinMovingoffsetFrinds)
      .Field("TovinMovingoffsetFamily", &Hub::TovinMovingoffsetFamily)
      .Field("Content", &Hub::Content)
      .Field("CenterOfFamily", &Hub::CenterOfFamily)
      .Field("CenterOfFriends", &Hub::CenterOfFriends)
      .Field("TovinRoomBottompanel", &Hub::TovinRoomBottompanel)
      .Field("BackButton", &Hub::BackButton)
      .Field("TovinButton", &Hub::TovinButton)
      .Field("Quindle", &Hub::Quindle)
      .Field("_explicitKeyboardScript", &Hub::_explicitKeyboardScript)
      .Field("HappyWalk", &Hub::HappyWalk)
      .Field("FamilyButtons", &Hub::FamilyButtons)
      .Field("FriendsButtons", &Hub::FriendsButtons)
      .Handler("OnClickOfFamilyButton", &Hub::OnClickOfFamilyButton)
      .Handler("OnClickOfFriendsButton", &Hub::OnClickOfFriendsButton)
      .Handler("OnCloseButtonPressed", static_cast<void (Hub::*)(Ref<Object>)>(&Hub::OnCloseButtonPressed));
  DescribeLayout(schema);
  DescribeToys(schema);
}

void TovinRoomAnimations::OnCreate() {
  if (!Instance) Instance = this;
  for (const Ref<Button>& button : FamilyButtons) {
    button->onClick.Add(this,
                        [this, pressed = Ref<Object>(&button->Self())] { OnClickOfFamilyButton(pressed); });
  }
  for (const Ref<Button>& button : FriendsButtons) {
    button->onClick.Add(this,
                        [this, pressed = Ref<Object>(&button->Self())] { OnClickOfFriendsButton(pressed); });
  }
}

void TovinRoomAnimations::OnActivate() {
  lionsRoom = PresentRoom::TovinRoom;
  if (kSidesSwitch.Get() == 1 && !sidesDrawn) {
    const int draw = Random::Range(0, 2);
    sidesDrawn = true;
    sidesSwapped = draw == 1;
    kSidesSwitch.Set(1);
  }
  if (sidesSwapped) SwitchPosition();
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &TovinRoomAnimations::OnResolutionChanged);
  SetScalePosAccordingToResolution();
}

// He is sure to walk, and his walks show him in poses that his idle does not: they are drawn ahead, so that
// no step of a walk has to.
void TovinRoomAnimations::OnFirstFrame() {
  CharacterManager::OnFirstFrame();
  const Ref<Skeleton>& lion = Lion().lionSkeleton;
  if (!lion) return;
  for (const char* walk : {kSetOffRight, kWalkRight, kStopRight, kSetOffLeft, kWalkLeft, kStopLeft})
    lion->Prepare(walk);
}

void TovinRoomAnimations::OnDeactivate() { ResolutionDetector::OnResolutionChangedEvent.Remove(this); }

void TovinRoomAnimations::OnResolutionChanged() { SetScalePosAccordingToResolution(); }

bool TovinRoomAnimations::RoomButtonsFree() {
  return Lion().ButtonsClickable && !FriendsRoom::FriendsAreDancing();
}

void TovinRoomAnimations::Press(Ref<Object> button, std::function<void()> continuation) {
  ClickSound::Play();
  GameUIController::Object_Scale_Animation(button, 0, 1);
  GameUIController::Popup_Open_Delay(button, kPressDelay, std::move(continuation));
}

// --- Walks to a room ---

void TovinRoomAnimations::OnClickOfFamilyButton(Ref<Object> button) {
  Log("State of Tovin====>{}", NameOf(lionsRoom));
  // The lion is already there: a walk that the room would not answer would keep the buttons off.
  if (!RoomButtonsFree() || lionsRoom == PresentRoom::FamilyRoom) return;
  SetOff(PresentRoom::FamilyRoom);
  Log("OnClick of OnClickOfFamilyButton");
  Press(button, [this] { WalkTo(PresentRoom::FamilyRoom); });
}

void TovinRoomAnimations::OnClickOfFriendsButton(Ref<Object> button) {
  Log("State of Tovin====>{}::{}::{}", NameOf(lionsRoom), Lion().ButtonsClickable ? "True" : "False",
      FriendsRoom::FriendsAreDancing() ? "True" : "False");
  if (!RoomButtonsFree() || lionsRoom == PresentRoom::FriendsRoom) return;
  SetOff(PresentRoom::FriendsRoom);
  Press(button, [this] { WalkTo(PresentRoom::FriendsRoom); });
}

void TovinRoomAnimations::SetOff(PresentRoom to) {
  RoomsScreen& screen = *RoomsScreen::Instance;
  screen.TravelToFamilyRoom = to == PresentRoom::FamilyRoom;
  screen.TravelToFriendsRoom = to == PresentRoom::FriendsRoom;
  TovinRoomItemsClickable = false;
  Lion().CheckCoruotineIsRunning();
  ismovingLeft = to == PresentRoom::FriendsRoom;
  Lion().ButtonsClickable = false;
  tween::MoveY(TovinRoomBottompanel, kPanelHiddenY, kPanelSeconds).Ease(Ease::Linear);
}

void TovinRoomAnimations::WalkTo(PresentRoom to) {
  const bool toFamily = to == PresentRoom::FamilyRoom;
  SetInteractable(BackButton, false);
  PlayAndAddAnimation({toFamily ? kSetOffRight : kSetOffLeft, toFamily ? kWalkRight : kWalkLeft}, nullptr,
                      true);
  StartWalkingSound(HappyWalk);

  const float seconds = WalkSeconds(lionsRoom);
  ShowBlock(true);
  SetTovinScale(seconds);
  const ScreenType type = ResolutionDetector::screenType;
  Vec2 stop;
  float contentX = 0;
  if (toFamily) {
    stop = FamilyStop(CenterOfFamily->anchoredPosition.x, TovinMovingoffsetFamily * CenterOfFamily->scale.x);
    contentX = -CenterOfFamily->anchoredPosition.x;
    setsOffToFamily(seconds);
  } else {
    SetQuindleStatus();
    const float fit = CenterOfFriends->scale.x;
    stop = FriendsStop(CenterOfFriends->anchoredPosition.x, TovinMovingoffsetFrinds * fit, type, fit);
    contentX = -CenterOfFriends->anchoredPosition.x;
    setsOffToFriends(seconds);
  }
  SetDelayForInput(seconds + kLockBeyondWalk);
  tween::Move(LionBody(), stop, seconds).Ease(Ease::Linear).Then(this, [this, to] { ArriveIn(to); });
  HoldScroll(true);
  tween::MoveX(Content, contentX, seconds).Ease(Ease::Linear).Delay(kContentLag).Then(this, [toFamily] {
    Log("====>on Click {} Button Tweening Completed", toFamily ? "Family" : "Friends");
    HoldScroll(false);
  });
}

void TovinRoomAnimations::ArriveIn(PresentRoom room) {
  SetInteractable(BackButton, true);
  lionsRoom = room;
  EnableTovinButton(TovinButton, true);
  if (KeyboardMode::isKeyBoardNavigation) Setnavigation();
}

void TovinRoomAnimations::SetTovinScale(float travelTime) {
  tween::Scale(LionBody(), TovinScaleFor(ResolutionDetector::screenType), travelTime).Ease(Ease::Linear);
}

void TovinRoomAnimations::SetQuindleStatus() {
  FriendsRoom::SetQuindleWaitsOutside(Random::Range(0, 2) == 1);
  if (!Quindle) return;
  Quindle->anchoredPosition = {
      FriendsRoom::QuindleWaitsOutside() ? kQuindleOutsideX : FriendsRoom::QuindlesPlace(), 0};
}

// --- Close, and the walk home ---

void TovinRoomAnimations::OnCloseButtonPressed(Ref<Object> button) {
  if (!AcceptClose()) return;
  Press(button, [this] { WalkHome(); });
}

void TovinRoomAnimations::OnCloseButtonPressed() {
  if (!AcceptClose()) return;
  ClickSound::Play();
  SetInteractable(BackButton, false);
  WalkHome();
}

// The way back is never refused for a dance: the friends room ends it as the lion sets off.
bool TovinRoomAnimations::AcceptClose() {
  if (!Lion().ButtonsClickable) return false;
  RoomsScreen::Instance->TravelToFamilyRoom = RoomsScreen::Instance->TravelToFriendsRoom = false;
  Lion().ButtonsClickable = false;
  return true;
}

void TovinRoomAnimations::WalkHome() {
  SetInteractable(BackButton, false);
  if (lionsRoom == PresentRoom::TovinRoom) return StackManager::close();
  const bool fromFamily = lionsRoom == PresentRoom::FamilyRoom;
  setsOffHome();
  PlayAndAddAnimation({fromFamily ? kSetOffLeft : kSetOffRight, fromFamily ? kWalkLeft : kWalkRight}, nullptr,
                      true);
  ismovingLeft = fromFamily;
  StartWalkingSound(HappyWalk);
  SetLionBackTOTovinRoom();
}

void TovinRoomAnimations::SetLionBackTOTovinRoom() {
  Start(&TovinRoomAnimations::SetLeftReverseAnimation);
  tween::Scale(LionBody(), 1, kHomeSeconds).Ease(Ease::Linear);
  SetDelayForInput(kHomeLockSeconds);
  tween::Move(LionBody(), kHomeSpot, kHomeSeconds).Ease(Ease::Linear).Then(this, [this] {
    ShowBlock(false);
    tween::MoveY(TovinRoomBottompanel, 0, kPanelSeconds)
        .Ease(Ease::Linear)
        .Then(this, &TovinRoomAnimations::PanelUp);
  });
  HoldScroll(true);
  tween::MoveX(Content, 0, kHomeSeconds)
      .Ease(Ease::Linear)
      .Delay(kContentLag)
      .Then(this, &TovinRoomAnimations::ArriveHome);
}

void TovinRoomAnimations::PanelUp() { Lion().ButtonsClickable = true; }

Routine TovinRoomAnimations::SetLeftReverseAnimation() {
  co_await Seconds(kHomeTurnSeconds);
  const Ref<Skeleton> lion = Lion().lionSkeleton;
  lion->ClearAndPlay(ismovingLeft ? kStopLeft : kStopRight);
  co_await Seconds(lion->Duration());
  RoomAudio::Instance->StopLoopAudio();
}

void TovinRoomAnimations::ArriveHome() {
  HoldScroll(false);
  Lion().lionSkeleton->ClearAndPlay(kIdle);
  lionsRoom = PresentRoom::TovinRoom;
  EnableTovinButton(TovinButton, false);
  SetInteractable(BackButton, true);
  TovinRoomItemsClickable = true;
  if (KeyboardMode::isKeyBoardNavigation) Setnavigation();
}

void TovinRoomAnimations::Setnavigation() {
  if (!_explicitKeyboardScript) return;
  const size_t index = lionsRoom == PresentRoom::FriendsRoom  ? 2
                       : lionsRoom == PresentRoom::FamilyRoom ? 1
                                                              : 0;
  std::vector<Ref<Selectable>>& defaults = _explicitKeyboardScript->lstOfDefaultSelectables;
  if (index >= defaults.size() || !defaults[index]) return;
  _explicitKeyboardScript->LastSelected = defaults[index];
  _explicitKeyboardScript->SelectFirstSelectable();
  if (BackButton) BackButton->SetLinks(BackButton->left, BackButton->right, BackButton->up, defaults[index]);
}

}  // namespace tovin
