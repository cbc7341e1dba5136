#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "garden/core/garden_types.h"

namespace tovin {

class AudioSource;
class BoxCollider;
class Graphic;
class Skeleton;

// The red egg of the garden: she idles, answers each touch with the next of her four reactions, sings her
// part when a friend comes to sing with her, and voices all of it from her own source, heard only while she
// is on screen. Her toy activity, on the same object, hands her the friend.
class GardenEggControl : public Component, public PressHandler {
 public:
  static void Describe(Schema& schema);

  Ref<Skeleton> _eggSpine;
  // Repeats of the idle since the last idle extra.
  int AnimCounter = 0;

  AudioClip Egg_N_I_am_so_happy_01, Egg_N_I_am_so_happy_02, Egg_N_I_am_so_happy_03, Egg_N_I_am_so_happy_04,
      Egg_N_I_am_so_happy_05, Egg_N_I_am_so_happy_06;
  AudioClip Wave_Wave_and_say_hello, Jump_HappySmiling_05_6;
  AudioClip Px_I_am_so_happy_01, Px_I_am_so_happy_02, Px_I_am_so_happy_03, Px_I_am_so_happy_04,
      Px_I_am_so_happy_05, Px_I_am_so_happy_06;
  AudioClip Px_Wave_Wave_and_say_hello, Px_Hehe_Laugh4;
  AudioClip Dance_2_Hand_1, Dance_2_Hand_2, Dizziling, Funny_Face_With_Hand, Funny_Face_With_Hand_R,
      Hi_1_Hand, Hi_2_Hand, Jump_Happy;

  void OnPointerDown(const PointerEvent& event) override;
  void EggSpineCompleteCallbacks(const std::string& animation);
  void EggSpineEventCallbacks(const std::string& event, const std::string& animation);
  // A one-shot on her own source; nothing for a missing clip.
  void playClip(const AudioClip& clip);
  static bool IsSpecialAnimation(std::string_view animation);
  // A friend has come to sing: `tovinAnimName` is the friend's first part, which picks her song.
  void OnEnterEggFunActivity(const std::string& tovinAnimName);
  // Back to her idle at once, silent, with the touch order from the start.
  void TriggerInterruption();
  void ExitState();
  void CheckEggVisibilityAndSetVolume();
  // Whether any corner of the element's rectangle lies on the screen.
  static bool IsUIElementVisible(Ref<Object> element);

  int CurrentTouchAnimIndex() const { return _currentTouchAnimIndex; }
  // Whether a touch reaches her: her collider and her own rectangle's presses.
  bool TakesTouches() const;

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void BuildClipTables();
  void ClearAndPlay(std::string_view animation);
  void SetTouchable(bool touchable);
  void SetRayCaster(bool on);
  // Whether a looped reaction's part finished, and what followed.
  bool FollowLoopedReaction(const std::string& finished);
  // Plays the reaction's own sound, the first time its event comes in a reaction.
  bool PlayReactionSound(std::string_view event);
  const std::map<std::string, AudioClip, std::less<>>& ClipsFor(const CharacterRef& performer) const;

  int _currentTouchAnimIndex = 0;
  Ref<AudioSource> _eggAudioSource;
  std::map<std::string, AudioClip, std::less<>> AudioClipsData;
  std::map<std::string, AudioClip, std::less<>> AudioClipsData_Pella;
  int _isTouChAnimCounter = 0;
  Ref<BoxCollider> _eggBoxCollider;
  // Her own rectangle's hold on touches; a friend who stands with her, under her, keeps its own.
  Ref<Graphic> _eggRayCaster;
  bool isEventAlreadyPlaying = false;
  CharacterRef _character;
};

}  // namespace tovin
