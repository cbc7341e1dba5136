// The friends room: the lion shows his three friends to the child, they dance together when the room is
// quiet, and the friends and the toys answer taps. Driven by the hub's events and its room state.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/run.h"
#include "playroom/cast/character_manager.h"
#include "playroom/cast/character_state.h"
#include "playroom/cast/room_lines.h"

namespace tovin {

struct DanceSet;

class Animator;
class Button;
class Skeleton;

class FriendsRoom : public CharacterManager {
 public:
  // A dance is under way: the toys, the hub's room buttons and the garden button refuse presses; a tap on a
  // friend and the way back end the dance.
  static bool FriendsAreDancing() { return dancing_; }
  // The lion's answer to a tap on a friend counts the dance as over.
  static void MarkDanceOver() { dancing_ = false; }
  // Quindle waits off screen for his late entry; the hub draws it before every walk into this room.
  static bool QuindleWaitsOutside() { return quindleWaitsOutside_; }
  static void SetQuindleWaitsOutside(bool waits) { quindleWaitsOutside_ = waits; }
  // Quindle's anchored x in the room.
  static float QuindlesPlace() { return quindleX_; }

  static void Describe(Schema& schema);

  // The template's buttons.
  void OnCharacterButtonClick(Ref<Object> character);
  void OnToyChairButtonClick(Ref<Object> toy);
  void OnTeddyElephantButtonClick(Ref<Object> toy);
  void OnSmallCarButtonClick(Ref<Object> toy);
  void OnBigCarButtonClick(Ref<Object> toy);
  void OnBirdButtonClick(Ref<Object> toy);
  void OnCupBOardCarButtonClick(Ref<Object> toy);
  void OnCupBOardCommonButtonClick(Ref<Object> toy);
  void OnAuqariumButtonClick(Ref<Object> toy);
  void OnClickonPhotoFrame(Ref<Object> frame);
  void OnTrainButtonClick(Ref<Object> train);
  void OnBallsButtonClick(Ref<Object> balls);
  void OnSnowObjButtonClick(Ref<Object> globe);
  void OnSnowGlobeClick(Ref<Object> globe);
  void OnThemeObjectClick(Ref<Object> object);
  void OnShoesButtonClick(Ref<Object> shoes);
  void CheckAllTheCharacters() {}

  // The hub's events.
  void ClickOnFrindsButton(float Delay);
  void ClickOnFamilyButton(float Delay);
  void CloseButtonPressed();

  // Started, called and stopped by name.
  Routine PlayFriendsAnimationsInSequence(float Delay);
  void ActivateButton() { characterIsClickable = true; }
  void CallDleAnimation();
  Routine SetIDleAnimation();
  void SetScalePosAccordingToResolution();

  // For the room's own steps, and for tests.
  void StopIdleAndFrindsCorutine();
  void SetAllCharactersIdle();
  CharacterState StateOf(std::string_view friendName) const;
  bool IntroRuns() const { return ISFriendIntroCoroutineRunning; }
  bool DanceWaits() const { return IsIDleCoroutineIsWaiting; }
  bool ToysAnswer() const { return ISFriendsRoomItemsClickable; }
  int NextDance() const { return AnimationNumber; }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  static inline bool& dancing_ = PerRun(false);
  static inline bool& quindleWaitsOutside_ = PerRun(false);
  static inline float& quindleX_ = PerRun(350.f);

  // One friend as the room sees it.
  struct Friend {
    Ref<Skeleton> skeleton;
    CharacterState* state;
    int* idleCounter;
  };
  // Pella, Sorra or, for any other name, Quindle.
  Friend FriendNamed(std::string_view name);
  void OnFriendCompleted(const std::string& friendName, const std::string& animation);
  void OnFriendCue(const std::string& friendName, const std::string& event);
  void ReturnToIdle(const Friend& pal, bool fromSelfIntro);
  void SetFriendsIdle();

  void OnResolutionChanged(Vec2);
  void PlaceQuindleInTheRoom(float seconds);
  void QuindleBurstsIn();
  void SlidePanel(float y, float delay);
  void OnPanelUp();
  void Say(const RoomLine& line);
  void RestartIdleAfter(float seconds);
  bool ToysMayPlay() const;
  void PlayToy(Ref<Object> toy, float lockSeconds, const std::string& state, const AudioClip& clip,
               float idleAfter);
  static void PlayIfNotPlaying(Ref<Animator> animator, const std::string& state);
  Routine EnableTrainOnceItStops(Ref<Animator> animator);
  void StopDance();
  void EndDance();
  void PrepareDance(const DanceSet& set) const;
  const AudioClip& ClipNamed(std::string_view field) const;

 public:
  Ref<Skeleton> PellaSkeleton, SorraSkeleton, QuindleSkeleton;
  // The lion's lines, in the interface language.
  RoomLine FriendsRoomIntro1, TheyareMyBestFriends, PellaIntro, SorraIntro, QuindleIntro1, QuindleIntro2;
  RoomLine FriendsBeachSound;
  RoomLine HeyLetsDance, LetsDanceTogether, LetsHaveSomeFun;
  RoomLine MyNameisTovin, PellatheRabbit, SorratheCat, QuindletheBear;

 private:
  bool ISFriendIntroCoroutineRunning = false;
  CharacterState PellaCharacterState = CharacterState::Idle;
  CharacterState SorraCharacterState = CharacterState::Idle;
  CharacterState QuindleCharacterState = CharacterState::Idle;
  AudioClip FishjumpSound;
  AudioClip DanceLoopSound;
  AudioClip CupBoardCar, CupBOardCommonSound, BirdSound, SmallCarSound, BigCarSound, TrainSound;
  std::vector<AudioClip> TeddySouds, ElephentSounds;
  Ref<Object> ToyChair;
  Ref<Object> FriendsRoomBottompanel;
  bool ISFriendsRoomItemsClickable = false;
  AudioClip Q1_Tease, Q1_Tease_01, Sq_Tease01, Px_N_Tease01, Px_N_Expression_02, Quindle_Yehhh, Quindle_Hello,
      Quindle_Blink, Quindle_Whoohhh, Quindle_Laugh, Quindle_Laugh_1, Quindle_Laugh_2, Hey, Sorra_Yeahhh,
      Hi_Sorra, Sorra_laugh, Sorra_Blink, Sorra_Ohh, Sorra_laugh1, Pella_Yaaaa, Pella_Blink, Pella_hi,
      Pella_Laugh, Pella_Ummmmm, Pella_Ohh_1, Pella_Laugh_1;
  bool IsIDleCoroutineIsWaiting = false;
  int AnimationNumber = 1;
  int SorraIdleCounter = 0, PellaIdleCounter = 0, QuindleIdleCounter = 0;
  bool characterIsClickable = true;
  std::string _ballsSwingAnimName = "Balls_Swing";
  std::string _snowObjAnimName = "SnowGlobe";
  Ref<Animator> _ballsAnimator, _snowObjAnimator;
  Ref<Object> _snowParticle;
  AudioClip _ballsTouch, _snowGlobe;
  std::string _shoesScaleAnimName = "BirdHouse";
  AudioClip Pot_Rabbit_Tap;

  Ref<Button> trainButton_;  // Disabled while the train runs.
};

}  // namespace tovin
