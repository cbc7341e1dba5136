#pragma once

#include "app/common/singleton.h"

namespace tovin {

// Moves from one screen to another behind the curtain. Start them, and other routines that must outlive the
// screen they close, on Instance().
class ScreenTransitions : public Singleton<ScreenTransitions> {
 public:
  // From the fun mode on screen to the other one.
  Routine ChangeFunMode();
  // From the letter-writing screen back to a fresh home screen.
  Routine CloseScreenLetterWritingMode();
};

}  // namespace tovin
