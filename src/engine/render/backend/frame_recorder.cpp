/*
 * Turns a draw list into one main pass and the mask sheets it reads. Record walks the items in
 * order and Paint records each visible one under the clip that ClipOf works out for its mask.
 * ClipOf resolves parent masks first and remembers each result until the next Record, so items
 * that share a mask share its clip and sheet.
 */
#include "engine/render/backend/frame_recorder.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/render/graphic.h"
#include "engine/render/outline.h"
#include "engine/render/painter.h"
#include "engine/scene/object.h"

namespace tovin {
namespace {

// The whole pixels that `rect` shares with `box`.
Rect Within(const Rect& box, const Rect& rect) {
  const Vec2 min(std::max(box.min.x, std::round(rect.min.x)), std::max(box.min.y, std::round(rect.min.y)));
  const Vec2 max(std::min(box.Max().x, std::round(rect.Max().x)),
                 std::min(box.Max().y, std::round(rect.Max().y)));
  // Nothing shared gives exactly Rect{}, which Paint and ClipOf compare against to skip work.
  return min.x < max.x && min.y < max.y ? Rect{min, max - min} : Rect{};
}

// The outermost is painted first. `inside` is how far the outlines before these reach.
void PaintOutlines(Graphic& graphic, const Painter& painter, std::span<Outline* const> outlines,
                   Vec2 inside) {
  if (outlines.empty()) return;
  const Outline& outline = *outlines.front();
  const Vec2 distance = inside + Vec2(std::abs(outline.distance.x), std::abs(outline.distance.y));
  // The rest go first with the summed distance: outlines 2 and 3 wide are drawn at 5, then at 2 on
  // top. One that is skipped below still counts toward those outside it.
  PaintOutlines(graphic, painter, outlines.subspan(1), distance);
  if (distance == inside || outline.colour.a <= 0) return;
  Painter own = painter;
  graphic.DrawOutline(own, outline.colour, distance);
}

}  // namespace

void FrameRecorder::Record(const DrawList& list, const Matrix& worldToPixels, const Rect& area) {
  list_ = &list;
  worldToPixels_ = worldToPixels;
  main_.Clear();
  main_.area = area;
  sheets_.clear();
  takenOfSheet_.clear();
  clipOfMask_.assign(list.masks.size(), std::nullopt);
  for (const DrawItem& item : list.items) {
    if (!item.hidden && item.alpha > 0 && item.graphic->colour.a > 0) Paint(item);
  }
}

void FrameRecorder::Paint(const DrawItem& item) {
  main_.clip = ClipOf(item.mask);
  if (main_.clip.box == Rect{}) return;
  Graphic& graphic = *item.graphic;
  Painter painter(main_, worldToPixels_);
  painter.SetTransform(item.toWorld);
  painter.tint = graphic.stateTint.WithAlpha(graphic.stateTint.a * item.alpha);
  painter.grey = graphic.grey;
  painter.faded = graphic.stateFaded;
  graphic.Guard("Draw", [&] {
    PaintOutlines(graphic, painter, std::span(list_->outlines).subspan(item.firstOutline, item.outlineCount),
                  {});
    graphic.Draw(painter);
  });
}

DrawClip FrameRecorder::ClipOf(int index) {
  if (index < 0) return {main_.area};
  if (clipOfMask_[index]) return *clipOfMask_[index];
  const DrawMask& mask = list_->masks[index];
  const DrawClip outer = ClipOf(mask.parent);
  const Matrix toPixels = worldToPixels_ * mask.toWorld;
  const bool plainBox = !mask.shape && toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0;
  // Within rounds, which could cut a partly covered edge pixel from a sheet's box: a left edge at
  // 10.6 would become 11, but grown by one it is 9.6 and becomes 10.
  DrawClip clip{Within(outer.box, toPixels.Bounds(mask.rect).Grown(Vec2::All(plainBox ? 0 : 1))),
                outer.sheet};
  if (!plainBox && clip.box != Rect{}) {
    // Searching starts after the parent's sheet, as a sheet may read only earlier ones.
    const int sheet = ReserveSheet(clip.box, outer.sheet + 1);
    // Still names the parent's sheet here, so the parent's coverage is multiplied into this one;
    // the mask's own number is set only after painting.
    sheets_[sheet].clip = clip;
    Painter painter(sheets_[sheet], worldToPixels_);
    painter.SetTransform(mask.toWorld);
    painter.silhouette = true;
    Guarded("drawing a mask", [&] { mask.shape ? mask.shape->Draw(painter) : painter.Fill(mask.rect, {}); });
    clip.sheet = sheet;
  }
  return clipOfMask_[index].emplace(clip);
}

int FrameRecorder::ReserveSheet(const Rect& box, int first) {
  // Ends at the latest with a new sheet, where nothing is taken yet.
  for (size_t sheet = first;; ++sheet) {
    if (sheet == sheets_.size()) {
      sheets_.emplace_back().area = main_.area;
      takenOfSheet_.emplace_back();
    }
    if (std::ranges::none_of(takenOfSheet_[sheet], [&](const Rect& taken) { return taken.Overlaps(box); })) {
      takenOfSheet_[sheet].push_back(box);
      return static_cast<int>(sheet);
    }
  }
}

}  // namespace tovin
