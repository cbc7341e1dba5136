#pragma once

#include <deque>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "tracing/writing/board/ink_layer.h"

namespace tovin {

class Painting;
struct Touch;

// Turns the first finger's path into stamps for the board on the same object. Every board watches the same
// finger, and paints what falls inside it.
class BrushInput : public Component {
 public:
  Event<> onPress;  // Every frame in which a finger is down, wherever it is.
  Event<> onStrokeBegan;
  Event<> onStrokeEnded;  // The finger is up and the last stamp painted.

  static void Describe(Schema& schema);

  void AllowPainting(bool allow);
  void AllowLeftSidePainting(bool allow) { allowLeftSidePainting = allow; }
  // Paints all that is waiting and ends the stroke.
  void FinishStroke();
  // Paints a stroke given in the board's own units, 0 to 1, as a finger drawing it would.
  void PaintStroke(const std::vector<Vec2>& points);
  Vec2 ScreenToUV(Vec2 screenPoint) const;

 private:
  static constexpr int kNoFinger = -1;

  void OnCreate() override;
  void OnFrame() override;
  void Follow(const Touch& touch);
  void QueueLineTo(Vec2 position);
  void PaintWaiting(size_t limit);

  Ref<Painting> lw_Painting;
  bool isLeftSide = false;
  bool allowPainting = false;
  bool allowLeftSidePainting = false;
  bool closeHandleHeld_ = false;
  bool pressed = false;  // A stroke is in progress.
  int finger_ = kNoFinger;
  Vec2 lastPosition;  // In screen pixels.
  Vec2 lastMove_;
  std::deque<Stamp> touchPositions;
};

}  // namespace tovin
