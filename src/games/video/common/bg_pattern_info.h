// The colour sets of the video lesson: a background pattern with its glow, and the letters' colours and
// pattern. Both phases list them in their templates and pick them in turn.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/colour.h"
#include "engine/render/sprite.h"

namespace tovin {

class BackgroundGradient;
class Image;
class Schema;

struct BGPatternInfo {
  // The group by which the greeting and the interludes choose a background.
  int BGId = 0;
  std::string colorName;  // For the people who draw them; the game does not read it.
  Colour colorCode1;      // The glow's centre, "_CenterColor".
  Colour colorCode2;      // Its edge, "_EdgeColor".
  Colour colorCodeLetter;
  Colour colorLetterOutline;
  Sprite BGPattern;
  Sprite letterPattern;

  static void Describe(Schema& schema);
};

// Those of the groups `ids`, in their order.
std::vector<BGPatternInfo> PatternsOfGroups(const std::vector<BGPatternInfo>& patterns,
                                            std::initializer_list<int> ids);

// The pattern on the screen's background image, and its colours in the glow behind it.
void ApplyBackground(const BGPatternInfo& pattern, Image& backgroundPattern, BackgroundGradient& glow);
// The same on the video lesson's own backdrop, while it is open.
void ApplyBackground(const BGPatternInfo& pattern);

// "#FF8000" for orange; halves round to the even neighbour.
std::string ToHexRGB(Colour colour);

}  // namespace tovin
