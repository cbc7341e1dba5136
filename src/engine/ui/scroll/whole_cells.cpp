#include "engine/ui/scroll/whole_cells.h"

#include <cmath>

#include "engine/scene/schema.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/scroll/scroll_view.h"

namespace tovin {
namespace {

// Less than this is rounding.
constexpr float kTinyDistance = 0.5f;

// The length along `axis` that shows as many whole cells of the grid as fit in `room`, with the padding
// before them and no more of what follows than would keep the next cell out of sight.
float WholeLength(const GridLayout& grid, Axis axis, float room) {
  const float cell = Along(grid.cellSize, axis);
  const float spacing = Along(grid.spacing, axis);
  const Padding& padding = grid.padding;
  const float before = axis == Axis::Horizontal ? padding.left : padding.top;
  const float after = std::min(spacing, axis == Axis::Horizontal ? padding.right : padding.bottom);
  const float cells = std::max(1.f, std::floor((room - before - after + spacing) / (cell + spacing)));
  return std::min(room, before + cells * (cell + spacing) - spacing + after);
}

}  // namespace

TOVIN_COMPONENT(WholeCells);
// The cue for more serves the same grid views as the trimming and shares its tolerance, so it lives beside
// it.
TOVIN_COMPONENT(MoreBeyond);

void WholeCells::OnLayout() {
  const ScrollView* scroll = Self().Pointer<ScrollView>();
  const GridLayout* grid = scroll && scroll->content ? scroll->content->Pointer<GridLayout>() : nullptr;
  if (!grid) return;
  Object& view = scroll->View();
  if (!fullDelta_) fullDelta_ = view.sizeDelta;
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    if (!(axis == Axis::Horizontal ? scroll->horizontal : scroll->vertical)) continue;
    const float now = Along(view.Size(), axis);
    const float room = now + Along(*fullDelta_ - view.sizeDelta, axis);
    // Content that fits is all in view, however it ends.
    const bool fits = Along(scroll->content->Size(), axis) <= room + kTinyDistance;
    const float trim = now - (fits ? room : WholeLength(*grid, axis, room));
    if (std::abs(trim) < kTinyDistance) continue;
    // Shrinking about the middle, whatever the pivot.
    const Vec2 change = OnAxis(axis, trim);
    view.sizeDelta -= change;
    view.anchoredPosition += (Vec2::All(0.5f) - view.pivot) * change;
  }
}

void MoreBeyond::Describe(Schema& schema) { schema.Field("cue", &MoreBeyond::cue); }

void MoreBeyond::OnLateFrame() {
  const ScrollView* scroll = Self().Pointer<ScrollView>();
  if (!cue || !scroll || !scroll->content) return;
  const Rect view = scroll->View().WorldBounds();
  const Rect content = scroll->content->WorldBounds();
  const float tiny = kTinyDistance * view.size.y / std::max(1.f, scroll->View().Size().y);
  const bool more = content.min.y < view.min.y - tiny || content.Max().x > view.Max().x + tiny;
  if (cue->IsActiveSelf() != more) cue->SetActive(more);
}

}  // namespace tovin
