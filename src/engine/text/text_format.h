#pragma once

#include "engine/text/font.h"

namespace tovin {

// In templates: align="left", align="top-right" and so on.
enum class TextAlign { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

// Everything but the words and the box that decides where letters go. Sizes are in the object's own units.
struct TextFormat {
  Font font;
  float fontSize = 32;
  bool bold = true;
  bool italic = false;
  TextAlign align = TextAlign::Centre;
  float lineSpacing = 1;
  bool wrap = true;       // Otherwise only "\n" starts a line.
  bool truncate = false;  // Drops the lines that fall below the box, instead of letting them overflow.
  bool bestFit = true;    // Takes the largest size from `minSize` to `maxSize` that fits the box.
  float minSize = 10;
  float maxSize = 0;     // 0 stands for `fontSize`, so that by default a text only ever shrinks.
  bool richText = true;  // Obeys <b>, <i>, <size=40> and <color=#FF6F7D> (or a palette name).
  // A centred lone letter is placed by its ink, so that "a", "g" and "W" each sit in the middle of a card.
  // Switch it off where neighbouring letters must share a baseline.
  bool centreLetter = true;

  bool operator==(const TextFormat&) const = default;
};

}  // namespace tovin
