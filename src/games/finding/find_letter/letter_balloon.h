#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"

namespace tovin {

struct BalloonColour;

// One of the four balloons of find the letter: where it floats, and how it moves.
class LetterBalloon : public Component {
 public:
  static void Describe(Schema& schema);

  int Number() const { return number_; }
  const std::string& Letter() const { return letter_; }

  // Whole, still and in its place again, with a new letter.
  void Deal(const std::string& letter, const BalloonColour& colour);
  void FitDisplay();
  void Bob();
  void Hold() { bob_.Kill(); }
  // Catches the eye of a child who has done nothing for a while.
  void Beckon();
  // Says no. Run it on the screen.
  Routine Wiggle(AnimatorController wiggle);
  void StopWiggling();
  // To the corner of the collector card.
  void Park(float moveSeconds);

 private:
  int number_ = 1;
  std::string letter_;
  Tween bob_;
};

}  // namespace tovin
