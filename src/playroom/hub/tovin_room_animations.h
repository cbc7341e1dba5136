#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "playroom/cast/character_manager.h"
#include "playroom/hub/walk_plan.h"

namespace tovin {

class Animator;
class Button;
class ScreenNavigation;
class Particles;
struct PointerEvent;

// The lion's own room, the middle one of the three. It knows which room the lion is in, walks him to the
// family room (right) and the friends room (left) and home again while the scroll content slides along, tells
// those rooms through its static events, closes the screen when he is at home, and runs the toys of his room.
// The toys are in hub_toys.cpp and the layout by screen class in hub_layout.cpp.
class TovinRoomAnimations : public CharacterManager {
 public:
  static inline Ref<TovinRoomAnimations> Instance;
  // The room the lion is in. It changes only when a walk ends.
  static PresentRoom LionsRoom();
  // Raised with the walk's seconds as the lion sets off; LionsRoom still names the room he leaves.
  static Event<float>& SetsOffToFamily();
  static Event<float>& SetsOffToFriends();
  // Raised as he sets off home from the family or the friends room.
  static Event<>& SetsOffHome();
  // Draws the room with its sides swapped from now on in this run, as a draw of the stored switch may.
  static void SwapSides(bool swapped);

  float TovinMovingoffsetFrinds = 330;
  float TovinMovingoffsetFamily = 280;
  Ref<Object> Content;
  Ref<Object> CenterOfFamily, CenterOfFriends;
  bool ismovingLeft = false;
  Ref<Object> TovinRoomBottompanel;
  Ref<Button> BackButton;
  Ref<Button> TovinButton;
  Ref<Object> Quindle;
  Ref<ScreenNavigation> _explicitKeyboardScript;
  // The toys answer taps: false from a room button's press until the lion is home again.
  bool TovinRoomItemsClickable = true;
  AudioClip HappyWalk;
  // The buttons, in every room, that send the lion to the family room and to the friends room.
  std::vector<Ref<Button>> FamilyButtons, FriendsButtons;

  // --- The layout ---
  Ref<Object> LeftSidePhotoFrames, Lamp, BookShelf, Frame1, Frame3;
  Ref<Object> LampTovinRoom, LeftSidePhotoPanel;

  // --- The toys ---
  bool IsSpawningDone = true;  // No instrument or ball set is hidden.
  Ref<Object> ReSpawnObject;
  int NewAnimNumber = 1;
  int potSoundCounter = 0;
  bool isLidOpen = false;
  Ref<Animator> MonkeyAnimator;
  Ref<Object> DuckImage;
  std::string _christmasTree = "Christmas_Tree";
  std::string _hangingLight = "Hanging_Light";
  Ref<Animator> _christmasTreeAnimator, _hangingLightAnimator;
  Ref<Particles> _treeParticle;
  AudioClip Blowing_Whistle, DuckSound, PenStandSound, LampTapSound, DrawerOpenSound, DrawerCloseSound,
      TeddySound, DanceSound, BookSound, AppearSound, juggleSound, MonkeyjumpSound, Tv_N_ROLF, Tummy_Hand_1,
      Point_Laugh, Point_Laugh_Flip, _christamsTreeSound, _hangingBellSound, Desi_Egg_Jump_happy_Rotation,
      Egg_Rabbit_Top_open;
  std::vector<AudioClip> PotSounds;

  static void Describe(Schema& schema);

  // --- The walks ---
  void OnClickOfFamilyButton(Ref<Object> button);
  void OnClickOfFriendsButton(Ref<Object> button);
  // From the back button.
  void OnCloseButtonPressed(Ref<Object> button);
  // From the back key.
  void OnCloseButtonPressed();
  void SetLionBackTOTovinRoom();
  void SetTovinScale(float travelTime);
  void SetQuindleStatus();
  void Setnavigation();

  // --- The layout ---
  void SwitchPosition();
  void SetScalePosAccordingToResolution();
  static void SetAnchorAndPivot(Ref<Object> ObjectRectTransform, Vec2 Pivot, Vec2 Position);
  static void MirrorPosition(Ref<Object> Object1, Ref<Object> Object2);

  // --- The toys ---
  void OnMusicInstrumentCalled(Ref<Object> button);
  void OnBallsButtonClick(Ref<Object> button);
  void OnClickOfDanceButton(Ref<Object> button);
  void _OnPointerDown(const PointerEvent& eventData);
  void ClickonDrawerButton(Ref<Object> button);
  void OnTeddyButtonClick(Ref<Object> button);
  void OnDuckButtonClick(Ref<Object> button);
  void OnPenStandButtonClick(Ref<Object> button);
  void OnLampButtonClick(Ref<Object> button);
  void OnpotButtonClick(Ref<Object> button);
  void OnBookButtonClick(Ref<Object> button);
  void OnPumpkinButtonClick(Ref<Object> button);
  void OnChristmasTreebuttonClick(Ref<Object> button);
  void OnhangingLightbuttonClick(Ref<Object> button);
  void OnThemeObjectClick(Ref<Object> button);
  // Called by name after a delay.
  void SetActiveGameObject();
  void OnClickOfNewAnimationButton();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  // Whether the room buttons and close may act: the lion is free and the friends are not dancing.
  static bool RoomButtonsFree();
  // Refused while the room buttons are; otherwise the lion is taken off the buttons for the way home.
  bool AcceptClose();
  // The press's click, bounce and the continuation 0.75 s later.
  static void Press(Ref<Object> button, std::function<void()> continuation);
  void SetOff(PresentRoom to);
  void WalkTo(PresentRoom to);
  void ArriveIn(PresentRoom room);
  void WalkHome();
  void ArriveHome();
  void PanelUp();
  Routine SetLeftReverseAnimation();
  void OnResolutionChanged();

  static bool SidesSwapped();
  static void DescribeLayout(Schema& schema);
  static void DescribeToys(Schema& schema);

  // --- The toys ---
  // The lion is free to play, nothing of his is put away and he is at home.
  bool LionToysFree() const;
  // Stops his name routine, covers the room and holds the buttons, then presses the toy.
  void HoldLionFor(Ref<Object> toy, std::function<void()> continuation);
  // Hides what he plays with until SetActiveGameObject brings it back.
  void PutAway(Ref<Object> toy);
  void BringBackAfter(float seconds);
  // A toy that plays by itself takes the tap when input is allowed and the lion is home: input locks a while
  // and its sound plays.
  bool TakeToyTap(float lockSeconds, const AudioClip& sound);
};

}  // namespace tovin
