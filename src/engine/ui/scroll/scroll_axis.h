#pragma once

namespace tovin {

// The motion of scrolled content along one axis. An offset runs from 0, where the content's low edge (left or
// bottom) meets the view's, to `range`, where the high edges meet.
struct ScrollAxis {
  float range = 0;
  float viewLength = 0;
  bool elastic = true;

  float Clamped(float offset) const;
  // Where the content goes when a finger asks for `offset`: past an end it follows less and less.
  float Dragged(float offset) const;
  // The inverse of Dragged, for catching content that is still past an end.
  float Undragged(float offset) const;
  // Glides and springs back for one step. Returns the new offset; at rest `velocity` is exactly 0.
  float Coast(float offset, float& velocity, float seconds) const;
};

}  // namespace tovin
