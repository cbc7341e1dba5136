#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/templates.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

class ColumnBoard;
class ScreenNavigation;
class GameSlot;
class LineHand;
class GameLion;
struct PointerEvent;

// Capitals, small letters and objects: the child joins each capital to its picture, and each picture to its
// small letter. One level follows another on the same board.
class ThreeColumnsMode : public Component {
 public:
  static constexpr ChildValue<int> kCompletedLevels{"UpperLowerAndObject_CompletedLevels", 0,
                                                    "How many levels she has finished."};
  // Of the screen's object, and its key for the close handle.
  static constexpr const char* kName = "UppercaseLowercaseAndObjectsMode";

  static void Describe(Schema& schema);
  void CloseScreen();

 private:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDeactivate() override;

  // The levels.
  Routine WaitForManagerAndInitialize();
  void OnNextBtnClicked();
  void InitializeGame();
  void SetTovin();
  Routine AnimateGameStart();
  void PlayInstructionAudio();
  void SetCanDrag(bool can);
  void SaveCompletedLevel();
  Routine LevelComplete();
  void BlastConfetti();
  void playAudio(const AudioClip& clip);

  // The drag.
  void OnLetterButtonPressed(Ref<GameSlot> slot);
  void OnLetterDragged(const PointerEvent& data);
  void OnLetterPointerEntered(Ref<GameSlot> slot);
  void OnLetterUped(const PointerEvent& data);
  void OnSlotSubmitted(Ref<GameSlot> slot);
  void OnSlotSelected(Ref<GameSlot> slot);
  void LetGo(Vec2 point);
  void OnRightLine(GameSlot& start, GameSlot& target);
  void OnWrongDrop(GameSlot& start, const Ref<GameSlot>& target, Vec2 point);
  void ShowEffect(const Template& effect, Vec2 point);
  Routine PlayMatchSequence(Ref<GameSlot> letter, Ref<GameSlot> picture);
  void ResetIdleTimer();

  Ref<ColumnBoard> board_;
  Ref<LineHand> hand_;
  Ref<ScreenNavigation> keys_;
  Ref<Object> _tovinContainer, _confettiContainer, _confettiTop, _confettiBottom;
  Template _rightParticle;
  std::vector<Template> _wrongParticles;
  AudioClip _entrySound, _correctmatchSound, _wrongSound, _instructionAudio;
  AudioClip _confettiBlastSound, _LevelCompleteSound, _GoalCompleteSound;
  Ref<AudioSource> _audioSource;
  float _idleThreshold = 15;

  Ref<GameLion> Lion;
  int levelCount = 0;  // Of this visit.
  bool canDrag = false;
  Ref<GameSlot> startSlot;  // None between drags.
  bool heldByKeys = false;  // The line follows the keyboard frame, not a finger.
  Ref<GameSlot> lastEnteredSlot;
  Ref<Object> currentLine;
  int consecutiveWrongCount = 0;
  double _lastInteractionTime = 0;
  bool _isIdleHelpActive = false;
};

}  // namespace tovin
