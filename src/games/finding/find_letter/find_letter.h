/*
 * Keeps the state that the asking half and the answering half of the game share. ManageLtr sets
 * the letter, its balloon and the cleared counters; the tap handler compares against them, and the
 * right tap sets isFound, which shuts the round until the next deal.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "games/common/letters.h"
#include "games/common/round_game.h"
#include "games/common/voices.h"

namespace tovin {

class CollectorCard;
class LetterBalloon;

// Find the letter: the sign shows a letter, and the child taps the one balloon of four that carries it.
class FindLetter : public RoundGame {
 public:
  FindLetter() : RoundGame(kFindLetterFrame) {}
  static void Describe(Schema& schema);

  // Given "Letter_1" to "Letter_4".
  void OnLetterButtonPressed(std::string s_LetterName);

 private:
  void OnCreate() override;
  void OnDeactivate() override;
  void StartFirstRound() override;
  void OnNext() override;
  void OnHandedOver(Object& background) override;
  void SetCollectPopup() override;
  void StartNextRound() override;
  void OnClosing() override;
  void ApplyLayout() override;

  // Asking.
  void ManageLtr();
  void StartBobbing();
  Routine playTitle(float delay);
  void ShowHelp();
  void RestartIdleHelp(float firstDelay);
  void ReparentHelpObj();

  // Answering.
  void OnWrongTap(LetterBalloon& balloon);
  Routine stopAnimator(Ref<LetterBalloon> balloon);
  void OnRightTap();
  Routine RemainBalloon();
  Routine StuckBalloon();
  Routine startaudio();
  Routine TaskCompleteMusic();
  void CountRightAnswer();

  Object& Title() const { return Self().At("Title"); }
  Object& TitleLetter() const { return Self().At("Title/TextContainer/txt_letter"); }

  AudioClip clip_try, clip_match, clip_balloonair, clip_popup;
  AnimatorController lettercontroller;

  std::vector<Ref<LetterBalloon>> balloons_;
  Ref<CollectorCard> card_;
  LetterCase case_ = LetterCase::Capital;
  // Made in OnCreate for the chosen case and drawn from once a round.
  LetterBag bag_;

  std::string LetterToFind;
  Ref<LetterBalloon> answer_;
  // What the card said it shows, kept because the announcement repeats it until the next round or
  // the close.
  LetterPhrase announcement_;
  bool isFound = false;
  // True only while the found balloon is on its way to the corner and shortly after, when
  // ApplyLayout may still redirect it.
  bool isParking_ = false;
  int WrongCountForHint = 0;
  // The hint hand, present only after repeated wrong taps and destroyed by the right one.
  Ref<Object> Hand;
};

}  // namespace tovin
