#pragma once

#include "engine/scene/component.h"

namespace tovin {

// The overlay that asks for a second back press, so that a stray one does not end a game.
class BackKeyWarning : public Component {
 public:
  // True when this press is the one that leaves the game.
  bool RegisterPress();
  // 1 with no warning up, 2 while one is.
  int backcount() const { return stage_ == Stage::Hidden ? 1 : 2; }

 private:
  enum class Stage { Hidden, Asking, Answered };

  Routine DisableMassage(float delay);

  Stage stage_ = Stage::Hidden;
};

}  // namespace tovin
