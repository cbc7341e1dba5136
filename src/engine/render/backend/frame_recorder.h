#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/backend/draw_pass.h"
#include "engine/render/draw_list.h"

namespace tovin {

// Lets every graphic of a draw list paint, and gathers the result into passes.
//
// An upright rectangular mask is only a scissor box. Any other is painted into a mask sheet, a target-sized
// texture of coverage. Masks that do not overlap share a sheet, so a page of masked cards costs one.
class FrameRecorder {
 public:
  // `area` is the part of the target that is drawn on.
  void Record(const DrawList& list, const Matrix& worldToPixels, const Rect& area);

  const DrawPass& Main() const { return main_; }
  // A sheet may read those before it.
  std::span<const DrawPass> Sheets() const { return sheets_; }

 private:
  void Paint(const DrawItem& item);
  DrawClip ClipOf(int mask);
  int ReserveSheet(const Rect& box, int first);

  const DrawList* list_ = nullptr;
  Matrix worldToPixels_;
  DrawPass main_;
  std::vector<DrawPass> sheets_;
  std::vector<std::vector<Rect>> takenOfSheet_;
  std::vector<std::optional<DrawClip>> clipOfMask_;
};

}  // namespace tovin
