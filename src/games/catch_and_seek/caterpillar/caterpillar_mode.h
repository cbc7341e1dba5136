// The caterpillar game: the alphabet on a caterpillar's segments, some of them blank, filled from the left by
// dragging letter buttons from a board. A full caterpillar celebrates and a new level starts on the same
// screen.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/templates.h"
#include "games/arcade/frame/action_game.h"
#include "games/catch_and_seek/caterpillar/blank_choice.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

// Named only inside Ref<> in this header, so a declaration is enough; a source file that reads a
// text's members has to include engine/text/text.h.
class Text;

// The drag and drop components reach the running game through Instance. A drag's start calls
// OnUserStartedDrag and then SetBoardLayout(false), an accepted letter goes to PlaceAnswer, and a
// refused one to PlayWrongDropSound and PlayWrongDropParticle.
class CaterpillarMode : public ActionGame {
 public:
  static constexpr DeviceValue<int> kStartHelpShown{"StartHelp", 0,
                                                    "1 once the first help of the game was shown."};
  static constexpr const char* kScreenName = "CaterpillarMode";
  // Taken from CaterpillarBlanks rather than written again, so that the rule for choosing blanks
  // and the users of this class cannot drift apart.
  static constexpr int MaxVisibleConsecutiveLetters = CaterpillarBlanks::MaxVisibleConsecutiveLetters;
  // May be empty, so the components copy it into a local Ref and test that before each use.
  static inline auto& Instance = PerRun<Ref<CaterpillarMode>>();
  // Only declared here, so one source file has to define it, unlike the constexpr values above,
  // which are complete in the header.
  static const ActionFrame kFrame;

  CaterpillarMode();
  static void Describe(Schema& schema);

  // The segment with that index: "CaterpillarSegment_7", else "CaterpillarSegment _7"; none without one.
  static Ref<Object> GetSegmentTransform(const Object& bodyParent, int index);

  // --- Levels ---
  void Gameplay();
  Routine StartModeSequence();
  void LoadCaterpillarBody();
  void ResetCaterpillarSegmentsScale();
  void SetalphabetList();
  void SetCaterpillarForFillTheBlank(CaterpillarBlankMode mode);
  void AnimateCaterpillarSegments();
  float GetCaterpillarSegmentAnimationDuration() const;
  void PositionBottomBoardOffScreen();
  Routine AnimateBottomBoardIntoViewAsync();
  void AnimateBottomBoardOutOfView();

  // --- Answers ---
  void CreateAnswerObject();
  void DestroyExistingAnswerButtons();
  void SetAnswerTxt();
  void AnimateAnswerButtons();
  static void ApplyLocaleFont(Ref<Text> text);
  void PlayLetterVoice(const std::string& letter);
  // A button reached the leftmost open blank with its letter.
  void PlaceAnswer(Object& segment, Ref<Object> button);
  void OnCorrectAnswerPlaced();
  void RefreshAnswerButtons();
  void CheckLevelComplete();
  Routine TaskComplete();
  float GetWaveAnimationDuration() const;
  // The first segment whose letter hides; none when all show.
  Ref<Object> FirstOpenBlank() const;
  // Hands out the panel as it is at the moment; the Ref may be empty, so test it before use.
  Ref<Object> BottomPanel() const { return BottomPanel_; }
  // Off while a card is dragged, so that the others keep their places.
  void SetBoardLayout(bool on);

  // --- Head, sounds, effects ---
  void InitializeHeadParts();
  void PlayHeadIdleAnimation();
  Routine HeadIdleRoutine();
  void StartAntennaWindSway();
  void StopAntennaWindSway();
  void PlayHappyFaceOnCorrectDrop();
  Routine HappyFaceOnCorrectDropRoutine();
  void PlayHappyFaceOnButtonReset();
  Routine HappyFaceOnButtonResetRoutine();
  void PlayLevelCompleteFaceCelebration();
  Routine LevelCompleteFaceRoutine();
  void PlaySegmentWaveAnimation();
  void PlayCaterpillarSound(const AudioClip& clip);
  void PlayRandomHappySound();
  void PlayCorrectBlockPutSound() { PlayCaterpillarSound(Correct_Block_Put); }
  // Called when the gesture is over and not at the drop itself, so the sound falls together with
  // the card's shake.
  void PlayWrongDropSound() { PlayCaterpillarSound(Wrong_Place); }
  void PlayCorrectDropParticle(Ref<Object> target);
  // The drag passes the refused card itself as the target, after it has been put back at its
  // start, so the effect belongs to the card and not to the segment.
  void PlayWrongDropParticle(Ref<Object> target);
  static void SpawnDropParticle(const Template& particle, Ref<Object> target);

  // --- Help ---
  void RestartHelpTimer();
  void StartIdleHelpTimer();
  // Runs for a finger's drag and for a key pick alike, before the card is judged; a new way of
  // moving cards has to call it too.
  void OnUserStartedDrag();
  void CancelHelp();
  void ShowHelp();
  void ShowHelpOnIdle();
  Routine HelpAnimation(Ref<Object> btnSource, Ref<Object> segmentTarget);
  static void SetButtonOpacity(Object& btn, float opacity);
  static Vec2 GetCenterPosition(Ref<Object> uiElement);

  // For tests and the bench.
  const std::vector<std::string>& Alphabet() const { return alphabetList; }
  // This and Alphabet() return references into the mode, so a caller must copy what it wants to
  // keep beyond the mode's life or past a change of level.
  const std::string& BodyName() const { return bodyName; }
  Ref<Object> Body() const { return bodyObj; }

 protected:
  void StartGame() override;
  bool IsLevelCompleted() const override;
  void OnClosing() override;
  // The alphabet on the body takes the place of one chosen letter, so this override offers the
  // frame none.
  std::string ChooseLetter() override { return {}; }
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  Template PackTemplate(const std::string& name) const;
  void StopHead();
  void SetEyesClosed(bool closed);
  void SetMouthOpen(bool open);
  Ref<Object> GetGamePlayMainBGObject() const;
  void SetGamePlayMainBGActive(bool active);
  void RestoreGamePlayMainBGIfNeeded();
  void NextLevelInPlace();

  std::vector<std::string> alphabetList;
  std::vector<Ref<Text>> textObjects;
  std::vector<int> indicesToDeactivate;
  std::vector<Ref<Text>> answerTextList;
  // The underscore at the end keeps the field apart from its accessor BottomPanel(), since a class
  // cannot give both the same name.
  Ref<Object> BottomPanel_;
  Template _rightDropParticlePrefab, _wrongDropParticlePrefab;
  Ref<Object> endLevelParticlePrefab;
  Ref<Object> bottomBoard;
  Ref<Object> CaterpillarRoot;
  std::string bodyName;
  Ref<Object> bodyObj;
  int letterSkipCount = 0;
  int minSkipCount = 10, maxSkipCount = 16;
  int currentBatchCorrectCount = 0, currentBatchPlacedCount = 0;
  float answerBtnAnimDuration = 0.3f, answerBtnAnimDelay = 0.1f;
  bool _didDisableGamePlayMainBG = false;
  bool _previousGamePlayMainBGActiveState = true;
  Ref<Object> _clickHint;
  Vec2 _handOffset{0, -0.4f};
  bool _isUserInteracted = false;
  Ref<Object> _helpCloneBtn;
  bool _isInitialModeLoad = false;
  int activeSegmentCount = 0;
  Ref<Object> _headTransform, _eyeCloseLeft, _eyeCloseRight, _mouthOpen, _antenna1, _antenna2;
  Tween _headCelebrateTween, _antennaTween1, _antennaTween2;
  AudioClip Answer_Panel_Button_Appear, End_Happy_Chaterpiller_Wave, Entry_Tone_chaterpiller,
      Correct_Block_Put, Wrong_Place, Confetti_Blast, Kids_Cheers;
  std::vector<AudioClip> HappySounds;
  float tempSegmentScale = 0.85f;
};

}  // namespace tovin
