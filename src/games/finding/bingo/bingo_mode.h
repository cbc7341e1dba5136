#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

class AudioSource;
class BingoCell;
class GameLion;
class NextPanel;
class TargetBubble;

// Picture bingo: the lion thinks of a letter, and the child taps the one picture of nine that begins with it.
// Three in a line win.
class BingoMode : public Component {
 public:
  static constexpr const char* kScreenName = "BingoMode";
  static constexpr ChildValue<int> kBadge{"IsBingoModeBadge", 0, "1 once she has opened the game."};
  static constexpr ChildValue<int> kHadFirstHelp{"isBingoModeHelp", 0,
                                                 "1 once the game's first help was shown."};

  static void Describe(Schema& schema);

  void OnBingoCellClicked(Ref<BingoCell> cell);
  void OnNextButtonPressed();
  void CloseScreen();

 private:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void ResolutionChangedEvent();
  void SetTovin();

  // Asking.
  void InitializeGame();
  void SetupBingoBoards();
  void SetRandomTargetCharacter();
  Routine AnimateGameStart();
  Routine TovinAnimation();
  void SetBoardTappable(bool tappable);
  // On the screen's own player. Gives the clip's length.
  float playAudio(const AudioClip& clip);

  // Helping.
  void ScheduleIdleHelp();
  void showHandHelp();
  void CancelHelp();

  // Answering.
  Routine OnWrongTap(Ref<BingoCell> cell);
  void OnRightTap(BingoCell& cell);
  Routine PlayLetterAndWordSequenceForEnglish(Ref<BingoCell> cell);
  Routine PlayLetterAndWordSequenceForOtherLanguages(Ref<BingoCell> cell);
  Routine WaitForSoundSequenceAndSetNewTarget(RoutineHandle voices);
  std::vector<Ref<BingoCell>> WinningCells() const;
  Routine BingoFound(std::vector<Ref<BingoCell>> winners);
  Routine Celebrate(float delay);

  Ref<Object> _tovinContainer;
  std::vector<Ref<Object>> _bingoBoards;
  Sprite SuccessCard;
  Ref<TargetBubble> ThoughtBubble;
  Ref<AudioSource> audioSource;
  Ref<NextPanel> nextBtn;
  Ref<Object> confettiTop;
  AudioClip cellsEntrySound, CorrectAnswerSound, WrongAnswerSound, LevelFinishedSound, textPopSound;

  Ref<GameLion> Lion;
  std::vector<Ref<BingoCell>> bingoGrid;
  Ref<BingoCell> target_;
  Ref<Object> ClickHint;
  bool isBingo = false;
  int wrongAttemptCount = 0;
  float isLevelCompleted = 0;  // Seconds that the last word took to say; a celebration waits as long.
};

}  // namespace tovin
