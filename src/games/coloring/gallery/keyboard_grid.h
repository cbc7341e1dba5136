#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"

namespace tovin {

class ScreenNavigation;
class Object;
class ScrollView;
class Selectable;

// How the arrow keys cross a grid of cells laid out row by row, as the letter picker and the gallery lay
// them. A step that leaves the grid goes to one of the screen's own buttons instead.
namespace keyboard_grid {

// A neighbour cell's index, or none where the step leaves the grid.
struct Steps {
  std::optional<int> left, right, up, down;
};

// For the cell at `index` of `count`, `columns` to a row.
Steps From(int index, int count, int columns);
// The row a cell scrolls to when selected, counted from 1, and the number of rows the scroller is told of:
// both whole divisions, so a part-filled last row is not counted.
int RowOf(int index, int columns);
int RowCount(int count, int columns);

// Links the cells to each other, and every step out of the grid to `exit`, except left from the first cell,
// which goes to `exitFromFirst`.
void Link(const std::vector<Ref<Selectable>>& cells, int columns, Ref<Selectable> exit,
          Ref<Selectable> exitFromFirst);
// Lets a cell scroll its row to the middle of the view when the keyboard selects it.
void ScrollTo(Object& cell, Ref<Object> content, Ref<ScrollView> view, int row, int rowCount);
// Hands the screen's navigation its cells, then its buttons, each framing itself, and selects the first cell.
void Offer(ScreenNavigation& navigation, const std::vector<Ref<Selectable>>& cells,
           const std::vector<Ref<Selectable>>& buttons);

}  // namespace keyboard_grid
}  // namespace tovin
