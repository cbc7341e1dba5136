// Turns a text into glyphs on one endless line. Lengths are in ems, so one shaping serves every size.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/text/markup.h"

namespace tovin {

class Typeface;

struct ShapedGlyph {
  const Typeface* typeface = nullptr;
  unsigned id = 0;
  Vec2 offset;  // From the start of its cluster.
};

// What a reader takes for one letter. Neither a line break nor the caret ever falls inside one.
struct Cluster {
  size_t index = 0;  // Its first byte in the text.
  CharacterStyle style;
  std::vector<ShapedGlyph> glyphs;
  float width = 0;
  float height = 0;  // Of the line it needs.
  bool isSpace = false;
  bool endsLine = false;
  bool mayStartLine = false;
};

struct ShapedText {
  std::vector<Cluster> clusters;
  bool hasMissingGlyph = false;
};

// The height of a line, in ems. The fonts' own line boxes allow for stacks of accents and look far too loose.
inline constexpr float kLineHeight = 1.25f;

ShapedText Shape(std::string_view text, const TextFormat& format);

}  // namespace tovin
