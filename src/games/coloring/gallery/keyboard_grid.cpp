/*
 * Works out arrow-key neighbours by index arithmetic alone and turns them into links between the
 * cells' Selectables. From gives the neighbour indices of one cell, and Link puts an exit wherever
 * an index is missing. ScrollTo prepares one cell for scrolling, and Offer passes the cells and
 * buttons on to the screen's navigation.
 */
#include "games/coloring/gallery/keyboard_grid.h"

#include "app/keyboard/screen_navigation.h"
#include "app/keyboard/scroll_companions.h"
#include "engine/ui/selectable.h"

namespace tovin::keyboard_grid {
namespace {

std::optional<int> Inside(int index, int count) {
  return index >= 0 && index < count ? std::optional(index) : std::nullopt;
}

}  // namespace

// Left and right run on across row ends: with 3 columns, right from index 2 gives 3, the first
// cell of the next row. Down from index 4 of 7 gives 7, which is outside, so it counts as leaving
// the grid.
Steps From(int index, int count, int columns) {
  return {.left = Inside(index - 1, count),
          .right = Inside(index + 1, count),
          .up = Inside(index - columns, count),
          .down = Inside(index + columns, count)};
}

int RowOf(int index, int columns) { return index / columns + 1; }

int RowCount(int count, int columns) { return count / columns; }

void Link(const std::vector<Ref<Selectable>>& cells, int columns, Ref<Selectable> exit,
          Ref<Selectable> exitFromFirst) {
  const int count = static_cast<int>(cells.size());
  const auto cellOr = [&cells](std::optional<int> index, const Ref<Selectable>& otherwise) {
    return index ? cells[*index] : otherwise;
  };
  for (int i = 0; i < count; ++i) {
    const Steps steps = From(i, count, columns);
    cells[i]->SetLinks(cellOr(steps.left, i == 0 ? exitFromFirst : exit), cellOr(steps.right, exit),
                       cellOr(steps.up, exit), cellOr(steps.down, exit));
  }
}

void ScrollTo(Object& cell, Ref<Object> content, Ref<ScrollView> view, int row, int rowCount) {
  const Ref<VerticalScrollCompanion> scroller = cell.Get<VerticalScrollCompanion>();
  // A cell without the companion is left as it is.
  if (!scroller) return;
  scroller->ScrollContent = content;
  scroller->itemScrollbar = view;
  scroller->isUseExtensionMethod = scroller->isnavHelp = true;
  scroller->Row_ID = static_cast<float>(row);
  scroller->TotalNoOFRow = static_cast<float>(rowCount);
}

void Offer(ScreenNavigation& navigation, const std::vector<Ref<Selectable>>& cells,
           const std::vector<Ref<Selectable>>& buttons) {
  for (const Ref<Selectable>& cell : cells) navigation.lstOfExplicitSelectables.push_back({cell});
  for (const Ref<Selectable>& button : buttons) navigation.lstOfExplicitSelectables.push_back({button});
  // The cells must not be empty, as front() on an empty vector is undefined.
  navigation.lstOfDefaultSelectables = {cells.front()};
  navigation.IsListLoaded = true;
  navigation.SelectFirstSelectable();
}

}  // namespace tovin::keyboard_grid
