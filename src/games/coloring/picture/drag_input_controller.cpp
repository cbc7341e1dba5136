/*
 * Each frame reads the first touch, queues screen points for it, and paints a limited number from
 * the front of the queue. Queueing and painting are separate, so a fast stroke may go on being
 * painted after the finger is up. The stroke therefore ends only in a frame that finds both no
 * finger and an empty queue.
 */
#include "games/coloring/picture/drag_input_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "games/coloring/picture/coloring_link.h"
#include "games/coloring/picture/letter_coloring.h"
#include "home/flow/close_handle.h"

namespace tovin {
namespace {

// The finger that is down this frame, if any.
const Touch* PressingFinger() {
  // Only the first touch in the list counts: once it is lifted this gives null, even if another
  // finger is down.
  const std::vector<Touch>& touches = Input::Touches();
  return !touches.empty() && !touches.front().Lifted() ? &touches.front() : nullptr;
}

}  // namespace

TOVIN_COMPONENT(DragInputController);

Ref<LetterColoring> DragInputController::letterColoring() const { return Self().Get<LetterColoring>(); }

void DragInputController::OnActivate() { SetupDragAction(); }

void DragInputController::SetupDragAction() {
  // Dragging the close handle must not paint; letting it go gives the picture back.
  CloseHandle::PlayAllowed().Add(this, [this](bool allow) { closeHandleHeld_ = !allow; });
}

// Leaves nothing over for the next activation. The held flag is cleared by hand because, with the
// listener gone, no later signal can do it, and EndStroke tells the screen if a stroke was cut
// short.
void DragInputController::OnDeactivate() {
  CloseHandle::PlayAllowed().Remove(this);
  closeHandleHeld_ = false;
  touchPositions.clear();
  EndStroke();
}

void DragInputController::SetSizeOfRect(float width, float height, Ref<Object> background) {
  sizeOfRect = {width, height};
  mainBGImage = background;
}

void DragInputController::AllowPainting(bool allow) { allowPainting = allow; }

bool DragInputController::OnPicture(Vec2 screenPoint) const {
  if (!mainBGImage) return false;
  // Local coordinates are measured from the middle of the background: a width of 800 accepts x
  // from -400 to 400.
  const Vec2 local = mainBGImage->ToLocal(MainCamera().ScreenToWorld(screenPoint));
  return std::abs(local.x) <= sizeOfRect.x / 2 && std::abs(local.y) <= sizeOfRect.y / 2;
}

void DragInputController::OnFrame() {
  if (!allowPainting || closeHandleHeld_) return;
  const Touch* finger = PressingFinger();
  if (finger) {
    position = finger->position;
    // A finger can come down again while the last stroke's points are still being painted.
    // Treating it as a new press keeps a line from being drawn between the two places.
    const bool newPress = finger->fingerId != finger_ || finger->phase == TouchPhase::Began;
    finger_ = finger->fingerId;
    if (!OnPicture(position)) {
      // Nothing is queued off the picture, so the way back in starts where the finger comes in.
      lastPosition = position;
    } else if (!pressed || newPress) {
      // The screen hears of a start once per stroke; a new press during an unfinished one only
      // queues its point.
      if (!std::exchange(pressed, true)) {
        if (ColoringScreenLink* screen = Self().Pointer<ColoringScreenLink>()) screen->OnStrokeStarted();
      }
      lastPosition = position;
      Queue(position);
    } else if (const float distance = Distance(lastPosition, position); distance > distanceThreshold) {
      // A distance of 20 gives 2 steps, at 1/3 and 2/3 of the way; with the end point that makes
      // three gaps of about 6.7, under the threshold of 8.
      const int steps = static_cast<int>(std::floor(distance / distanceThreshold));
      for (int k = 1; k <= steps; ++k) {
        const float t = std::clamp(static_cast<float>(k) / (steps + 1), 0.f, 1.f);
        Queue(lastPosition + (position - lastPosition) * t);
      }
      Queue(position);
      // Only a queued point moves it on, so that a slow drag adds up to a painted one.
      lastPosition = position;
    }
  } else {
    finger_ = -1;
  }
  // 70 points left at lifting take three frames (30, 30 and 10), and the fourth ends the stroke.
  if (!touchPositions.empty()) {
    PaintQueued();
  } else if (!finger) {
    EndStroke();
  }
}

void DragInputController::Queue(Vec2 screenPoint) { touchPositions.push_back(screenPoint); }

void DragInputController::PaintQueued() {
  const int drawCount = std::min<int>(maxUpdatesInLoop, touchPositions.size());
  for (int drawn = 0; drawn < drawCount; ++drawn) {
    const Vec2 drawPosition = MainCamera().ScreenToWorld(touchPositions.front());
    touchPositions.pop_front();
    if (const Ref<LetterColoring> coloring = letterColoring())
      coloring->ColorLetter(drawPosition.x, drawPosition.y, mainBGImage);
  }
}

void DragInputController::EndStroke() {
  if (const Ref<LetterColoring> coloring = letterColoring()) coloring->ResetIndex();
  // Idle frames come here too, so the exchange makes sure that OnStrokeEnded goes out once per
  // stroke.
  if (!std::exchange(pressed, false)) return;
  if (ColoringScreenLink* screen = Self().Pointer<ColoringScreenLink>()) screen->OnStrokeEnded();
}

}  // namespace tovin
