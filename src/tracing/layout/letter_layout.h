// The strokes of a letter, ready for either tracing engine.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tracing/layout/layout_file.h"

namespace tovin {

// Points are in pixels from the centre of the letter's mask, y up.
struct LetterStroke {
  // A tap stroke without marks of its own starts and ends on its tap.
  Vec2 start;
  Vec2 end;
  std::optional<Vec2> tap;
  // What the finger follows: three or more points about 2 pixels apart, from `start` to just short of
  // `end`; or the one point of a tap.
  std::vector<Vec2> points;
  // Where the file puts the guide dots. When it names none, the screen spreads them along `points`.
  std::vector<Vec2> fixedPoints;
  int eraseRadius = 0;
};

// A layout that can be traced: it has a stroke, every stroke has points, and all lie within `size`.
struct LetterLayout {
  Vec2 size;
  // Stroke 1 comes first.
  std::vector<LetterStroke> strokes;
  RuledLines lines;
  // How wide the mask's strokes are; 0 when the file does not say.
  float penWidth = 0;

  // Nothing for a layout that is malformed or could not be traced; `problem` then says why.
  static std::optional<LetterLayout> Parse(std::string_view json, std::string& problem);

  // The same place, counted from the mask's bottom-left corner.
  Vec2 ToTexture(Vec2 point) const { return point + size / 2; }
};

// What a letter's layout file is called before "_layout.json": "ch" for "Ch", but "Ñ" for "Ñ".
std::string LayoutFileId(std::string_view loadName);

}  // namespace tovin
