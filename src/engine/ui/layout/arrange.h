// The arithmetic of rows, columns and grids.
#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace tovin {

// Any side may be negative. In templates: "all", "across,up" or "left,right,top,bottom".
struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  bool operator==(const Padding&) const = default;
  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.size - Total()}; }
};

enum class Axis { Horizontal, Vertical };

constexpr float Along(Vec2 vector, Axis axis) { return axis == Axis::Horizontal ? vector.x : vector.y; }
constexpr Axis Other(Axis axis) { return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal; }
// The vector with these lengths along and across the axis.
constexpr Vec2 OnAxis(Axis axis, float along, float across = 0) {
  return axis == Axis::Horizontal ? Vec2(along, across) : Vec2(across, along);
}

struct LineItem {
  Vec2 size;
  float flexible = 0;  // its share of the spare length
};

// A row runs left to right and a column top to bottom.
struct LinePlan {
  Axis axis = Axis::Horizontal;
  float spacing = 0;
  Vec2 align;            // (0, 0) is the bottom left
  bool spread = false;   // spare length is shared out around the items
  bool stretch = false;  // items fill the line's breadth

  Vec2 Size(std::span<const LineItem> items) const;
  std::vector<Rect> Arrange(std::span<const LineItem> items, const Rect& area) const;
};

// Equal cells, filled from the top left: row by row, or with a vertical `axis` column by column.
struct GridPlan {
  Axis axis = Axis::Horizontal;
  Vec2 cell;
  Vec2 spacing;
  Vec2 align;
  int columns = 0;  // at most one of these is set; with neither, as many as fit
  int rows = 0;
  bool alignLastLine = false;  // a short last line follows `align` too

  Vec2 Size(int count, Vec2 room) const;
  std::vector<Rect> Arrange(int count, const Rect& area) const;
};

}  // namespace tovin
