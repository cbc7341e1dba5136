#pragma once

#include <string_view>
#include <vector>

#include "engine/core/colour.h"
#include "engine/scene/component.h"

namespace tovin {

struct BalloonColour {
  const char* name;  // "red", "blue", "green", "pink", "yellow" or "purple".
  Colour face;
  Colour shade;
  Colour rim;  // Round a white letter.

  static const BalloonColour& Named(std::string_view name);
  // All six, in a new order each time.
  static std::vector<BalloonColour> Shuffled();
};

// Paints a balloon (is="Games/Balloon") and the outline of any letter on it. The picture on the balloon's own
// object is then named "balloon_<colour>", which is how a burst finds its tint.
class BalloonSkin : public Component {
 public:
  static void Describe(Schema& schema);
  void Paint(const BalloonColour& colour);

 private:
  void OnCreate() override { Paint(BalloonColour::Named(colour_)); }

  std::string colour_ = "red";
};

}  // namespace tovin
