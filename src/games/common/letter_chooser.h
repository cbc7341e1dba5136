#pragma once

#include "app/settings/session.h"

namespace tovin {

// The screen on which the child picks a letter to trace. Its opener gives the tracing design, and the letter
// she picks opens the screen of that design.
class LetterChooser {
 public:
  static constexpr const char* kScreenName = "LetterSelection";

  // Puts the chooser on the canvas, for that design.
  static void Open(TracingDesignType design);

  // Lays out and fills the chooser for that design. Open calls it at once, before the chooser is drawn.
  virtual void Offer(TracingDesignType design) = 0;

 protected:
  ~LetterChooser() = default;
};

}  // namespace tovin
