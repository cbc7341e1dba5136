/*
 * Turns item sizes and an area into rectangles, for lines of unlike items and for grids of equal
 * cells, and keeps no state. Each plan's Arrange uses its own Size and aligns by the room left
 * over. Rectangles are given by their low corner with y growing upwards, so a place counted from
 * the top has to be turned round.
 */
#include "engine/ui/layout/arrange.h"

#include <algorithm>

namespace tovin {
namespace {

// Lets cells that fit exactly count as fitting.
constexpr float kFitTolerance = 0.01f;

int DivideUp(int count, int by) { return (count + by - 1) / by; }

int CellsPerLine(const GridPlan& grid, int count, Vec2 room) {
  const bool byRows = grid.axis == Axis::Horizontal;
  const int cells = byRows ? grid.columns : grid.rows;
  const int lines = byRows ? grid.rows : grid.columns;
  if (cells > 0) return std::min(cells, count);
  if (lines > 0) return DivideUp(count, lines);
  const float step = Along(grid.cell + grid.spacing, grid.axis);
  if (step <= 0) return count;
  // Adding one spacing to the room allows for the last cell having none after it: a room of 320
  // takes three cells of 100 with gaps of 10, since 330 / 110 is 3. The count must be at least 1,
  // which both callers see to.
  return int(std::clamp((Along(room + grid.spacing, grid.axis) + kFitTolerance) / step, 1.f, float(count)));
}

}  // namespace

Vec2 LinePlan::Size(std::span<const LineItem> items) const {
  float length = items.empty() ? 0 : -spacing;
  float breadth = 0;
  for (const LineItem& item : items) {
    length += Along(item.size, axis) + spacing;
    breadth = std::max(breadth, Along(item.size, Other(axis)));
  }
  return OnAxis(axis, length, breadth);
}

std::vector<Rect> LinePlan::Arrange(std::span<const LineItem> items, const Rect& area) const {
  if (items.empty()) return {};
  float flexible = 0;
  for (const LineItem& item : items) flexible += item.flexible;
  const float spare = Along(area.size - Size(items), axis);
  const float growth = flexible > 0 && spare > 0 ? spare / flexible : 0;
  const float margin = spread && growth == 0 && spare > 0 ? spare / items.size() : 0;
  const float lead = axis == Axis::Horizontal ? align.x : 1 - align.y;
  const float room = Along(area.size, Other(axis));

  std::vector<Rect> places;
  // With spread, 90 spare around three items of 100 gives margins of 30, and centred they start at
  // 15, 145 and 275. Overflow makes spare negative, so centred items stick out equally at both
  // ends.
  float start = growth > 0 ? 0 : (margin > 0 ? margin : spare) * lead;
  for (const LineItem& item : items) {
    const float length = Along(item.size, axis) + item.flexible * growth;
    const float breadth = stretch ? room : Along(item.size, Other(axis));
    const float along = axis == Axis::Horizontal ? start : area.size.y - start - length;
    const float across = (room - breadth) * Along(align, Other(axis));
    places.push_back({area.min + OnAxis(axis, along, across), OnAxis(axis, length, breadth)});
    start += length + spacing + margin;
  }
  return places;
}

Vec2 GridPlan::Size(int count, Vec2 room) const {
  if (count == 0) return {};
  const int perLine = CellsPerLine(*this, count, room);
  return (cell + spacing) * OnAxis(axis, perLine, DivideUp(count, perLine)) - spacing;
}

std::vector<Rect> GridPlan::Arrange(int count, const Rect& area) const {
  if (count == 0) return {};
  const int perLine = CellsPerLine(*this, count, area.size);
  const Vec2 size = Size(count, area.size);
  const Vec2 firstCell = area.min + (area.size - size) * align + Vec2(0, size.y - cell.y);
  const Vec2 step = (cell + spacing) * Vec2(1, -1);
  const float lead = axis == Axis::Horizontal ? align.x : 1 - align.y;

  std::vector<Rect> places;
  for (int i = 0; i < count; ++i) {
    const int line = i / perLine;
    // Ten cells at four a line leave two missing from the third, so a centred last line moves in
    // by one cell. For full lines the difference is zero or less.
    const int missing = alignLastLine ? std::max(0, (line + 1) * perLine - count) : 0;
    places.push_back({firstCell + step * OnAxis(axis, i % perLine + missing * lead, line), cell});
  }
  return places;
}

}  // namespace tovin
