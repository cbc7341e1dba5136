#include "tracing/writing/board/brush_input.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "home/flow/close_handle.h"
#include "tracing/writing/board/painting.h"

namespace tovin {
namespace {

constexpr float kDistanceThreshold = 2;  // Screen pixels.
constexpr int kMaxUpdatesInLoop = 30;    // A frame's in-between points, and also its stamps.
constexpr Rect kBoard{{0, 0}, {1, 1}};
constexpr float kCornerDegrees = 70;

// A fast finger is seen only every so often, and straight lines would turn its loops into polygons. This is
// how far the control point of a move stands off its middle, so that it carries on the bend it is in.
Vec2 Bulge(Vec2 before, Vec2 move) {
  const float turn = std::atan2(Cross(before, move), Dot(before, move));
  if (before == Vec2() || std::abs(turn) > Radians(kCornerDegrees)) return {};
  const float share = std::min(0.5f, move.Length() / (move.Length() + before.Length()));
  return move.Perpendicular() * (-std::tan(turn * share) / 2);
}

}  // namespace

TOVIN_COMPONENT(BrushInput);
TOVIN_COMPONENT_FORMERLY(BrushInput, LW_PlayerInput);

void BrushInput::Describe(Schema& schema) { schema.Field("isLeftSide", &BrushInput::isLeftSide); }

void BrushInput::OnCreate() {
  lw_Painting = Self().Get<Painting>();
  CloseHandle::PlayAllowed().Add(this, [this](bool allow) {
    closeHandleHeld_ = !allow;
    FinishStroke();
  });
}

void BrushInput::AllowPainting(bool allow) {
  allowPainting = allow;
  if (!allow) FinishStroke();
}

Vec2 BrushInput::ScreenToUV(Vec2 screenPoint) const {
  const Rect rect = Self().LocalRect();
  return (Self().ToLocal(MainCamera().ScreenToWorld(screenPoint)) - rect.min) / rect.size;
}

void BrushInput::OnFrame() {
  if (!allowPainting || closeHandleHeld_ || (isLeftSide && !allowLeftSidePainting)) return;
  const std::vector<Touch>& touches = Input::Touches();
  if (!touches.empty()) Follow(touches.front());
  PaintWaiting(kMaxUpdatesInLoop);
  if (touchPositions.empty() && (touches.empty() || touches.front().Lifted())) FinishStroke();
}

void BrushInput::Follow(const Touch& touch) {
  onPress();
  // A new press is never joined to the last, even if that one's stamps are still waiting.
  const bool isNew = touch.phase == TouchPhase::Began || touch.fingerId != finger_;
  if (isNew && touch.Lifted()) return;  // It has been holding something else.
  finger_ = touch.fingerId;
  if (isNew) lastPosition = touch.position;
  if (isNew || !pressed) lastMove_ = {};

  const Vec2 uv = ScreenToUV(touch.position);
  if (kBoard.Contains(uv) && (isNew || !pressed)) {
    if (!std::exchange(pressed, true)) onStrokeBegan();
    touchPositions.push_back({uv, uv});
  }
  if (pressed) {
    QueueLineTo(touch.position);
  } else {
    lastPosition = touch.position;
  }
}

void BrushInput::QueueLineTo(Vec2 position) {
  // Short moves add up, so the slowest finger paints too.
  const float distance = Distance(lastPosition, position);
  if (distance <= kDistanceThreshold) return;
  const int stamps = std::min<int>(distance / kDistanceThreshold, kMaxUpdatesInLoop) + 1;
  const Vec2 start = std::exchange(lastPosition, position);
  const Vec2 move = position - start;
  const Vec2 bulge = Bulge(std::exchange(lastMove_, move), move);
  Stamp stamp{{}, ScreenToUV(start)};
  for (int index = 1; index <= stamps; ++index) {
    const float t = static_cast<float>(index) / stamps;
    stamp = {stamp.to, ScreenToUV(start + move * t + bulge * (2 * t * (1 - t)))};
    if (kBoard.Contains(stamp.from) || kBoard.Contains(stamp.to)) touchPositions.push_back(stamp);
  }
}

void BrushInput::PaintWaiting(size_t limit) {
  for (size_t left = std::min(limit, touchPositions.size()); left > 0; --left) {
    lw_Painting->Paint(touchPositions.front());
    touchPositions.pop_front();
  }
}

void BrushInput::PaintStroke(const std::vector<Vec2>& points) {
  if (!allowPainting || points.empty()) return;
  onPress();
  if (!std::exchange(pressed, true)) onStrokeBegan();
  Vec2 from = points.front();
  for (const Vec2 to : points) touchPositions.push_back({std::exchange(from, to), to});
}

void BrushInput::FinishStroke() {
  PaintWaiting(touchPositions.size());
  finger_ = kNoFinger;
  if (std::exchange(pressed, false)) onStrokeEnded();
}

}  // namespace tovin
