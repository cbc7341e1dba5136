#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tovin {

struct BalloonColour;

// One of the four balloons of fill the blank. It floats inside a slot, its parent, which carries it to the
// board.
class ChoiceBalloon : public Component {
 public:
  static void Describe(Schema& schema);

  const std::string& Letter() const { return letter_; }
  Object& Slot() const { return *Self().Parent(); }

  // Whole again, with a new letter, and waiting below the screen.
  void Deal(const std::string& letter, const BalloonColour& colour);
  void Rise();
  void Refuse();
  void Accept();
  void Inflate();
  void FlyTo(const Object& target, float seconds);
  void Burst();

 private:
  void StartIdleAnim();
  void Trigger(const char* name);

  int number_ = 1;
  std::string letter_;
};

}  // namespace tovin
