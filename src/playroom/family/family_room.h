#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "playroom/cast/character_manager.h"
#include "playroom/cast/character_state.h"
#include "playroom/cast/room_lines.h"
#include "playroom/family/family_rules.h"

namespace tovin {

class Animator;

// The family's room, left of the lion's own: father, mother, the baby and their cat, whom the lion introduces
// when he walks in; then one member at a time acts while he stays. Taps on them and on the furniture play
// their reactions; when he walks out the room falls quiet. The furniture's handlers are in family_props.cpp.
class FamilyRoom : public CharacterManager {
 public:
  // Taken from the registry, under "Father", "Mother" and "Baby", when the room becomes active.
  Ref<Skeleton> FatherSkeleton, MotherSkeleton, BabySkeleton;
  bool ISFamilyIntroCoroutineRunning = false;
  CharacterState FatherCharacterState = CharacterState::Idle;
  CharacterState MotherCharacterState = CharacterState::Idle;
  CharacterState BabyCharacterState = CharacterState::Idle;
  Ref<Skeleton> Cat;
  RoomLine FamilyIntro, FatherIntro, MotherIntro, BabyIntro;
  AudioClip ClockSound, PlantSound, CurtainCloseSound, CurtainopenSound, LampSound;
  RoomLine FamilyonVacationSound;
  AudioClip ToyChairsound;
  Ref<Animator> RightCurtainAnimator, LeftCurtainAnimtaor, LampAnimator;
  Ref<Object> Window;  // Scaled with the family.
  Ref<Object> FamilyRoomBottompanel;
  AudioClip Cat_Laugh, Cat_Meaw, Cat_Meaw_Laugh_R, Cat_N_Laugh, Cat_N_Meaw_small, Cat_N_Scared_jump;
  // The furniture answers taps: from when the bottom panel is up until the lion sets off again.
  bool ISFamilyRoomItemsClickable = false;
  AudioClip BG_N1_Raspberry_Laugh, BG_N1_Raspberry_Laugh2, BG_N1_Raspberry_Laugh3;
  // The greeting loop's counters, shared by the three members.
  family::GreetingCounters greeting;
  int FatherIdleCounter = 0, MotherIdleCounter = 0, BabyIdleCounter = 0, CatIdleCounter = 0;
  // Taps on the family and on the photo frame are accepted.
  bool characterIsClickable = true;
  // Who idles next: 0 the baby, 1 the father, 2 the mother.
  int randint = 0;
  bool IsLampon = false;
  std::string _giftBoxAnimName = "Giftbox";
  std::string _bagAnimName = "BagAnimation";
  Ref<Animator> _giftBoxAnimator, _bagAnimator;  // Taken from the tapped object at its first tap.
  AudioClip _giftBoxClickSound, hanging_Bell_Touch;

  static void Describe(Schema& schema);

  // --- The family ---
  void OnCharacterButtonClick(Ref<Object> character);
  void OnCatButtonClick();
  void OnClickonPhotoFrame(Ref<Object> frame);

  // --- The furniture ---
  void OnPalntButtonClick(Ref<Object> plant);
  void OnClockButtonClick(Ref<Object> clock);
  void OnSofaButtonClick(Ref<Object> sofa);
  void OnPotButtonClick(Ref<Object> pot);
  void OnLampAndWidowButtonClick(Ref<Object> tapped);
  void OnGiftBoxClicked(Ref<Object> box);
  void OnSurpriseBagClicked(Ref<Object> bag);
  void OnThemeObjectClick(Ref<Object> obj);

  // --- The hub's events ---
  void ClickOnFamilButton(float Delay);
  void ClickOnFrindsButton(float Delay);
  void CloseButtonPressed();

  // --- Started or called by name ---
  Routine PlayFamilyAnimationsInSequence(float Delay);
  Routine SetIDleAnimation();
  void CallDleAnimation();
  void ActivateButton();

  // Ends the intro and the idle routine and puts everyone back to their idle.
  void StopFamilySequenceCoroutine();
  void SetAllCharactersIdle();
  void SetScalePosAccordingToResolution();
  void SetScale(float scale);

 private:
  void OnActivate() override;
  void OnDeactivate() override;

  void OnFatherCompleted(const std::string& name);
  void OnMotherCompleted(const std::string& name);
  void OnBabyCompleted(const std::string& name);
  void OnCatCompleted(const std::string& name);
  void OnMemberCompleted(family::Member member, const std::string& name);
  void OnSoundEvent(const std::string& event, const std::string& animation);
  void PanelIn();
  void Leave();
  // Stops everything and schedules the idle routine anew, unless the intro is running.
  void RestartIdleAfter(float seconds);
  // The lion says one of his lines, replacing whatever the room was saying.
  void LionSays(const std::string& animation, const RoomLine& line);
  void SetLampAndWindow();
  // Whether the furniture may answer a tap now.
  bool ItemsFree() const;
  // The furniture's common answer to a tap: its lock, the idle's restart, its state and its sound.
  struct PropTap;
  void Answer(Ref<Object> tapped, const PropTap& tap);
  // Enables the object's frame animator and plays the state from its start.
  static void PlayFromStart(Ref<Object> object, const std::string& state);

  static void DescribeProps(Schema& schema);
};

}  // namespace tovin
