#pragma once

#include "app/common/singleton.h"

namespace tovin {

// Moves from one screen to another behind the curtain. Start them, and other routines that must outlive the
// screen they close, on Instance().
// The two games that the fun-modes button opens, numbered as the device keeps the last one chosen.
enum class FunMode { Cannon = 1, Submarine = 2 };

class ScreenTransitions : public Singleton<ScreenTransitions> {
 public:
  // Opens that game behind the curtain, in place of the top screen.
  Routine ChangeFunMode(FunMode game);
  // From the letter-writing screen back to a fresh home screen.
  Routine CloseScreenLetterWritingMode();
};

}  // namespace tovin
