#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tovin {

// How a number of game buttons is shared between the two rows.
struct RowPlan {
  int upperCount = 0;
  float lowerPadding = 0;

  static RowPlan For(int buttonCount, bool hasFunModes);
};

// Holds the rows "1" and "2", deals the game buttons into them, and scales both to the room its parent gives.
class GameRows : public Component {
 public:
  using Line = std::vector<Ref<Object>>;

  void Deal(const Line& buttons, bool hasFunModes);
  // The shown buttons of row "1" or "2", from left to right.
  Line Shown(const char* row) const;

 private:
  void OnLateFrame() override;
};

// Makes the shown controls of each line neighbours for the arrow keys: along the line, and to the nearest
// control across in the lines above and below.
void LinkLines(std::vector<GameRows::Line> lines);

}  // namespace tovin
