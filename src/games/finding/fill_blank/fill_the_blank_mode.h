/*
 * Holds what one question leaves behind for the steps that follow it: Deal writes the answer's
 * letter and balloon and clears the tap state, and the tap handlers and their routines read them
 * until the next deal.
 */
#pragma once

#include <vector>

#include "games/common/round_game.h"
#include "games/finding/fill_blank/blank_questions.h"

namespace tovin {

class BlankBoard;
class ChoiceBalloon;
class FadeGroup;
class Text;

// Fill the blank: one letter of a row of four is missing, and the child taps the balloon that carries it.
class FillTheBlankMode : public RoundGame {
 public:
  FillTheBlankMode() : RoundGame(kFillTheBlankFrame) {}
  static void Describe(Schema& schema);

  void OnAnyBalloonClick(Ref<ChoiceBalloon> clickedBalloonObj);
  void TapOnBoardNum(Ref<Text> NumberInBlank);

 private:
  void StartFirstRound() override;
  void OnNext() override;
  void SetCollectPopup() override;
  void StartNextRound() override;
  // The routines touch the balloons, the board and the lion after long waits, so none may run on
  // once the game closes.
  void OnClosing() override { StopRoutines(); }

  // Asking.
  void Deal();
  void BalloonIdole();
  Routine playTitle(float delay);

  // Answering.
  void OnWrongTap(ChoiceBalloon& balloon);
  void OnRightTap();
  Routine BlastAll();
  Routine setNumInBlank();
  Routine DanceLetters();
  Routine playFlute();

  AudioClip positiveParticleSound, negativeParticleSound, BalloonBig, BlastBalloon1, BlastBalloon2,
      BlastBalloon3, Goingup, numberFitt, AudienceCheers, AfterTaskComplete;
  std::vector<Ref<ChoiceBalloon>> balloons_;
  Ref<FadeGroup> balloonContainer;
  Ref<BlankBoard> board_;

  // Lives across rounds, since it remembers which letters have been missing. StartFirstRound gives
  // it its letters; until then it has none to deal.
  BlankQuestions questions_;
  std::string ToFillValue;
  Ref<ChoiceBalloon> RightBalloonIs;
  bool isCorrectBtnPressed = false;
  int wrongBlastcount = 0;
  // The hand put up after repeated wrong tries. The right tap destroys it.
  Ref<Object> ClickHint;
};

}  // namespace tovin
