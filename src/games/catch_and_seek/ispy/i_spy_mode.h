#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "games/arcade/frame/action_game.h"
#include "games/catch_and_seek/ispy/board_rules.h"
#include "localisation/letters/letter.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

class Animator;
class AudioSource;
class GameLion;
class Text;

extern const ActionFrame kISpyFrame;

// I-spy: a letter stands in the corner bar, and the child taps the pictures on the board whose words begin
// with it. When all are found they line up beside the letter and are spoken, and Next plays a new letter on
// the same screen, after the walk of the gameplay background.
class ISpyMode : public ActionGame {
 public:
  static constexpr ChildValue<int> kBadge{"IsISpyModeBadge", 0, "1 once she has opened the game."};
  // "0" until the hand has shown her how to play; "1" while it is due again.
  static constexpr ChildValue<std::string> kHelp{"isISpyModeHelp", "",
                                                 "Where the game's helping hand stands."};
  static constexpr const char* kScreenName = "ISpyMode";
  static constexpr int kLocation = 8;

  ISpyMode() : ActionGame(kISpyFrame) {}
  static void Describe(Schema& schema);
  // Its line in the game table, with its walk between rounds.
  static void Register();

  static inline Ref<ISpyMode> instance;

  // --- Bound in the template ---
  void OnObjectClicked(Ref<Object> picture);
  // The hand's showing has ended.
  void hideHandHelp();
  // The gameplay background has brought the screen back.
  void OnBGAnimComplete();

  // --- Started by name as delayed calls ---
  void showHandHelpFirstTime() { showHandHelp(false); }
  void showHandHelpForced() { showHandHelp(true); }
  void ForLionReverseAnimation();
  void StartGameAfterTransition();

  const std::string& CurrentLetter() const { return currentLetter; }
  const ImageIds& RightIds() const { return correctObjects; }

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  // --- The frame's hooks ---
  std::string ChooseLetter() override { return {}; }
  void StartGame() override;
  bool IsLevelCompleted() const override { return CompleteLevel; }
  void OnClosing() override;
  void StartNextRoundInPlace() override;
  void ApplyLayout() override { ResolutionChangedEvent(); }

  // --- A round's start (i_spy_mode.cpp) ---
  void ResolutionChangedEvent();
  Routine GameFlow(float delay);
  Routine InitialSetup();
  Routine playTitle();
  float PlayLetterVoice(const std::string& letter);
  float playAudio(const AudioClip& clip);
  void SetLetterParentObjectWidth(const std::string& letter);
  Routine MoveLetterToCorner();
  void OnLetterInCorner();
  void ShowISpyCloseHandle();
  Object& LetterHolder() const { return *letterRect->Parent(); }
  Ref<Animator> LetterAnimator() const;
  Ref<GameLion> LionPlayer() const;

  // --- The board (board.cpp) ---
  bool ChooseRoundLetter();
  Sprite GetCachedSprite(const std::string& spriteName);
  void ClearSpriteCache() { spriteCache.clear(); }
  ImageIds PictureIdsOf(const std::string& letter);
  Routine PreloadSpritesForCurrentLetter();
  Routine SetupPictures();
  void SpawnPicture(const std::string& id, Vec2 place, size_t& rightShown);
  void CheckFirstHelp();
  Routine PlayCorrectAnimation(Ref<Object> obj, float delay);
  Routine PlayParticles(Ref<Object> obj, float delay);
  void showHandHelp(bool forceShow);
  bool IsHelpDue() const;

  // --- The round's end (round_end.cpp) ---
  Routine OnResultSuccessful();
  Routine AnimateLetterAndObjects();
  void OnLetterBackOnBoard();
  Routine PlayLetterAndWordSequenceForEnglish(ImageIds correctWords, Ref<Animator> letterRectAnimator);
  Routine PlayLetterAndWordSequenceForOtherLanguages(std::string letter, ImageIds correctWords,
                                                     Ref<Animator> letterRectAnimator);
  Routine OnLevelComplete();
  void EnableNextButton();
  float PlayWordAndWait(const std::string& word);
  float PlayJoiningWordAndWait();

  // Template.
  Ref<Object> imagePrefab;
  Ref<Object> imagesParent;
  Ref<Object> HandHelpParent;
  Ref<Object> letterRect;
  Ref<Text> letterText;
  Ref<Object> finalCorrectObject;
  Ref<Object> topLeftCorner;
  Ref<Object> MainBoard;
  Ref<AudioSource> audioSource;
  AudioClip Pop_1, Right_Answer, Wrong_Place;
  AudioClip Apple_Slide_Whistle, Goal_Completed_Happy_Kids_Voice, Letter_Collect_Move_Sound,
      Object_Add_in_Bar;
  float idleHelpDelay = 15;

  // The session and the round.
  LetterSession session_;
  std::string currentLetter;
  ImageIds correctObjects;
  std::vector<Sprite> correctObjectsSprite;
  ImageIds allObjects;
  std::vector<Ref<Object>> spawnedImages;
  std::map<std::string, Sprite, std::less<>> spriteCache;
  int CurrentCorrectCount = 0;
  int wrongAttemptCount = 0;
  bool CompleteLevel = false;
  bool isFirstHelp = true;
  Ref<Object> ClickHint;
  Ref<Object> Lion;
  Vec2 MoveValue{-52, 52};
  std::string Location = "Main";
};

}  // namespace tovin
