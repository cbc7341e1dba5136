// Where the numbered starts of a large letter to trace go on a worksheet.
#pragma once

#include <optional>

#include "content/letters/stroke_file.h"

namespace tovin::tool {

// A letter of the strokes on a page, y down: its base line's left end at `base`, `scale` times its written
// size.
struct Placing {
  Vec2 base;
  float scale = 1;

  Vec2 OnPage(Vec2 written) const;
};

// In pixels of the page. A start's number is held as a round: a bold digit at 40 pixels fits in it.
constexpr float kDotRadius = 14;
constexpr float kDotGap = 8;     // Between two dots of different starts, so that they read as two.
constexpr float kSameStart = 1;  // Dots nearer than this are one start shared by two strokes.
constexpr float kLabelRadius = 20;
constexpr float kLabelGap = 6;       // Between a number and the letter's band or a dot.
constexpr float kLabelSpacing = 30;  // Between two numbers' rounds.

constexpr float kArrowReach = 24;  // An arrow spans this far each way from its middle, in the letter's units.
constexpr float kArrowClearance = 16;  // Between an arrow and a dot.

// Each stroke's start dot and number, in stroke order, and the box that holds them and the letter's ink.
struct StartMarks {
  std::vector<Vec2> dots, labels;
  // How far along each stroke the middle of its arrow lies, in the letter's units; none on a stroke too short
  // for one.
  std::vector<std::optional<float>> arrows;
  Rect box;
};

// A start's number sits behind its dot, clear of the letter's band, the dots and the other numbers, and
// nearer its own dot than any other. Strokes that start together have their numbers pushed apart, each to its
// own stroke's side, so that two starts read as two; a dot that would blot another's moves a little way along
// its own stroke.
StartMarks PlanStartMarks(const Letter& letter, const Placing& at);

}  // namespace tovin::tool
