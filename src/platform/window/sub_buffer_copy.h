// Shows part of a frame. Where the window system can copy a rectangle of the back buffer to the window, a
// frame that changed only in places sends only those places, and the window's own picture is kept between
// frames: no whole swap, nor the copy of every pixel to the display that a swap is.
#pragma once

#include <span>

#include "engine/core/geometry.h"

struct SDL_Window;

namespace tovin {

class SubBufferCopy {
 public:
  // Finds out whether the current context of `window` offers it.
  explicit SubBufferCopy(SDL_Window* window);

  bool Offered() const { return copy_ != nullptr; }
  // Copies `rects`, in the window's pixels from its bottom left, from the back buffer to the window. Only
  // when Offered.
  void Show(std::span<const Rect> rects) const;

 private:
  using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  Copy copy_ = nullptr;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
};

}  // namespace tovin
