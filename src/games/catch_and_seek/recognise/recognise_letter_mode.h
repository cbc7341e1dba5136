#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/run.h"
#include "engine/input/pointer.h"
#include "engine/render/sprite.h"
#include "engine/scene/templates.h"
#include "games/arcade/frame/action_game.h"
#include "games/catch_and_seek/recognise/letter_behaviour.h"
#include "games/catch_and_seek/recognise/recognise_rules.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

class Animator;
class AudioSource;
class Library;

extern const ActionFrame kRecogniseLetterFrame;

// Recognise letters: a frog on a log in a lake. A question letter lands on the bar, letters fly across, and
// the child taps them: the frog eats the question letter and spits out any other. Ten eaten letters fill the
// bar; the lion pops out of the water, and 13 s later a new round starts on the same screen.
class RecogniseLetterMode : public ActionGame, public PressHandler {
 public:
  static constexpr const char* kScreenName = "RecogniseLetterMode_GamePlay";
  static constexpr const char* kCloseKey = "RecogniseLetterMode";
  static constexpr ChildValue<int> kHelpShown{"isRecogniseLetterModeHelp", 0,
                                              "1 once her first tap ended the game's help."};

  static inline Ref<RecogniseLetterMode>& Instance = PerRun<Ref<RecogniseLetterMode>>();
  // What the screen tells every flying letter.
  Event<> OnLevelComplete;
  Event<bool, std::string> OnHelpStatusUpdate;
  Event<> PauseMoveLetter;

  RecogniseLetterMode() : ActionGame(kRecogniseLetterFrame) {}
  static void Describe(Schema& schema);
  static void Register();

  // --- Called from outside ---
  void CloseMode() { CloseGame(); }
  void ResetParticles();
  WingPair GetWingPositions(const std::string& letter) const;
  const std::string& CorrectLetter() const { return _correctLetter; }
  int OnScreenLettersSpawnCount() const { return _onScreenLettersSpawnCount; }
  int CorrectLettersCaughtCount() const { return correctLettersCaught; }
  bool IsLevelComplete() const { return isLevelComplete; }
  bool CanClick() const { return canClick; }
  bool IsShowModeHelp() const { return isShowModeHelp; }
  void OnNextButton_Helper() { correctLettersCaught = MaxCorrectLettersCaughtCount; }

  void OnPointerDown(const PointerEvent& eventData) override;
  // A tap or the press key on a flying letter: the frog answers it if it is free to.
  void TakePress(const Ref<LetterBehaviour>& letter);
  // What a letter tells the screen: it has gone at the end of its path, it was caught (eaten or spat out),
  // or the hint's hand has come onto it.
  void OnLetterDestroyed(int pathNumber);
  void OnLetterCaught(int pathNumber, bool isEaten);
  void OnHintShown();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroy() override;

  // --- The frame's hooks ---
  std::string ChooseLetter() override { return {}; }
  void StartGame() override;
  bool IsLevelCompleted() const override { return isLevelComplete; }
  void OnClosing() override;

  // --- The round (recognise_letter_mode.cpp) ---
  Routine SetUp();
  Routine QuestionLetterAnimation();
  void OnQuestionLetterLanded();
  Routine LetterSpawnHandler(bool shouldSpawnCorrect);
  bool SpawnDecision(bool shouldSpawnCorrect);
  void SpawnLetter(const std::string& letter, int key);
  Routine BugsAnimation();
  void SpawnBug();
  Routine MakeHintAvailable();
  void RestartHintTimer();
  void RestartSpawning();
  Routine PlayClipCoroutine(AudioClip clip, float delay);
  void PlayClip(const AudioClip& clip, float delay);
  std::string GetLetter(bool isSetCorrect, bool isRemove);
  void PlayLetterAudio(const std::string& letter);
  std::vector<Vec2> GetPathPosition(int pathNumber);
  void InstantiateObjectCollected(const Template& effect, Ref<Object> parent, float delay, bool isDestroy);
  void LevelCompleteStep();
  void EndOfDance();
  void SetTovin();
  void LionPopsUp();
  void ResetUI();
  void PutQuestionLetterHome();

  // --- The frog (frog.cpp) ---
  bool IsReadyForPress() const { return canClick && !isLevelComplete && !IsClosing(); }
  void TurnEyes(Vec2 target);
  void TurnEye(Object& eye, Vec2 target);
  void AimStep();
  void TongueStep();
  void ReturnToRest();
  void TongueBack();
  void WrongReactions();

  // Template.
  std::vector<LetterWingPosition> wingPositions;
  Ref<Object> _lettersSpawnContainer, _bugsSpawnContainer, _questionLetterContainer, _pathsContainer,
      _bugsPathContainer, _questionLetter, _fillBar, _gameplay, _tovinContainer;
  Ref<Animator> _woodenAnimator, _questionLetterAnimator, _frogHeadAnimator;
  std::vector<Template> _bugsObjects;
  Ref<Object> _headNormal, _leftEyeBall, _rightEyeBall, _tongue, _tongueMiddle, _tongueUpPart;
  Template _letterPrefab, _objectCollectedPrefab, _confettiPrefab, _rightParticlePrefab,
      _rightParticleCompletePrefab, _bubblePrefab, _waterSplashPrefab;
  Ref<AudioSource> _audioSource, _lakeSource;
  AudioClip _bgLoopSound, _entrySound, _instructionSound, _letterAddInCannonSound, _letterCollectMoveSound,
      _rightCatchSound, _wrongCatchSound, _lastLetterDoneBarSonud, _confettiSound, _cheersSound,
      _taskCompleteSound;
  std::vector<AudioClip> _frogLookSounds;
  float frogRotationFraction = 0.3f, tongueRotationFraction = 1, maxLookAngle = 180;

  // The round.
  std::map<std::string, WingPair> wingPositionsDict;
  std::string _correctLetter;
  int _onScreenLettersSpawnCount = 0;
  int correctLettersCaught = 0;
  int MaxCorrectLettersCaughtCount = 10;
  int uniqueId = 0;
  int _lastSpawnedDirection = 0;
  int _numberOfPathsEachDirection = recognise::kNumberOfPathsEachDirection;
  recognise::SpawnState spawn;
  bool isShowModeHelp = false;
  bool isHintStaged = false;
  bool isShuffleOnceOnly = true;
  bool isLevelComplete = false;
  bool canClick = true;
  Ref<Object> Lion;
  Ref<const Library> modebundle;
  std::map<int, int> pathsDict;
  AudioClip clip_Letter;
  std::vector<Sprite> letterSprites;

  // The press being answered.
  Ref<LetterBehaviour> pressedLetter;
  Vec2 targetWorldPos;
  float tongueAngle = 0;
};

}  // namespace tovin
