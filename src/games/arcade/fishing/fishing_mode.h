#pragma once

#include <string>
#include <vector>

#include "app/audio/bg_music_controller.h"
#include "engine/audio/audio_clip.h"
#include "games/arcade/frame/action_game.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

class AudioSource;
class FishingContent;
class Library;

// The fishing game: the lion fishes from a boat, and the child taps the fish that carry the letter in its
// thought bubble. Five catches fill the shells, the fifth brings a new letter and the tenth a fun level with
// special fish; it goes on until the child leaves. The home screen opens it from its pack and pushes it.
class FishingMode : public ActionGame {
 public:
  static constexpr const char* kScreenName = "FishingMode_GamePlay";
  static constexpr const char* kCloseKey = "FishMode";
  static constexpr const char* kPackName = "mode_fishing";
  static constexpr ChildValue<int> kHelpShown{"isFishingModeHelp", 0,
                                              "1 once the hand showed her how to fish."};
  static constexpr ChildValue<int> kCatches{"FishModeQuestionCompleteCount", 0,
                                            "How many letters she has caught."};

  static inline Ref<FishingMode> Instance;

  FishingMode();
  static void Describe(Schema& schema);
  static void Register();

  // A clip of the pack; none without the pack or such a clip.
  AudioClip LoadAudioFromAssetBundle(const std::string& name) const;
  Routine PlayClip(AudioClip clip, float delay, SoundType type);
  Routine LoadData();
  Routine SetCurrentQuestion(float delay, bool isFromLoad);
  void SetLetter();
  void GettingAudioInfo();
  void SetAnimationofLetter();
  void GenerateWrongPossibilities();
  void HintHandPulse(Ref<Object> fish);
  void StopHelp();
  void ResolutionDetector_OnResolutionChangedEvent(Vec2 size);
  bool IsHelpDue() const;
  // A reaction of the lion: his idle turns count from the start again.
  void ResetLionIdle() { lionCycle.IdleCount_Tv = 0; }
  void Praise() { playEndMotivation(SoundType::_Vocal); }

  Ref<FishingContent> objContent;
  Ref<AudioSource> thisAudioSource;
  int QuestionCompleteCount = 0;
  int localQuestionCount = 0;
  std::string RightAnswer = "A";
  bool isFunLevel = false;
  std::vector<std::string> lstWrongAnswerPossibilities;
  Ref<const Library> modeBundle;
  Ref<Object> CenterLetter;
  Ref<Object> TargetLetter;
  bool isLoadFromAsset = true;
  float boatStopPos = 270;
  Ref<Object> charObj;
  Ref<Object> HelpContent;
  std::vector<AudioClip> LstofAudioClipNames;
  std::vector<AudioClip> LstofTempClipNames;

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void StartGame() override;
  bool IsLevelCompleted() const override { return false; }
  std::string ChooseLetter() override { return {}; }
  void OnClosing() override;
  void ApplyLayout() override { ResolutionDetector_OnResolutionChangedEvent(Self().Size()); }

  void OnBoatArrived();
  void SayTitleAndLetter();
  void GrowCenterLetter();
  void OpenBubble();
  void ShowLetterText(Object& text, const std::string& letter);
  Routine SpawnFirstFish();
};

}  // namespace tovin
