#pragma once

#include <deque>

#include "engine/scene/component.h"

namespace tovin {

class LetterColoring;

// Turns the finger (or the mouse) on the coloring picture into stroke points: it fills the gaps of a
// stroke so that no two points lie more than 8 screen pixels apart, and paints at most 30 of them a frame.
class DragInputController : public Component {
 public:
  static constexpr float distanceThreshold = 8;  // Screen pixels.
  static constexpr int maxUpdatesInLoop = 30;

  void SetSizeOfRect(float width, float height, Ref<Object> mainBGImage);
  // Off stops reading the finger; points already queued wait until it is on again.
  void AllowPainting(bool allow);
  bool IsPainting() const { return allowPainting; }
  // A stroke is in progress.
  bool IsPressed() const { return pressed; }
  size_t QueuedPoints() const { return touchPositions.size(); }

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFrame() override;
  void SetupDragAction();
  bool OnPicture(Vec2 screenPoint) const;
  void Queue(Vec2 screenPoint);
  void PaintQueued();
  void EndStroke();
  Ref<LetterColoring> letterColoring() const;

  Vec2 sizeOfRect;
  Ref<Object> mainBGImage;
  bool allowPainting = false;
  bool closeHandleHeld_ = false;
  bool pressed = false;
  int finger_ = -1;
  std::deque<Vec2> touchPositions;  // Screen points.
  Vec2 position;
  Vec2 lastPosition;
};

}  // namespace tovin
