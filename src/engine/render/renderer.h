// Turns the scene into pixels. No graphics context is needed until one of these is called.
#pragma once

#include <cstddef>

#include "engine/core/colour.h"
#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

namespace tovin {

class Object;

// What the last drawing took.
struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  // Drawings that had to be rasterised for it.
  int rasterised = 0;
  size_t cachedBytes = 0;
  // Walking the scene and building the batches, as opposed to the driver's work.
  double ownSeconds = 0;
};

// Draws the scene into the window of the current OpenGL ES 3 context, which must be as large as the camera's
// display and needs neither depth nor stencil. The caller swaps. A process draws with one context only.
void DrawScene();
// Draws the scene into a hidden target and waits until it is done: for timing without a window.
void DrawSceneOffScreen();
const RenderStats& LastRenderStats();

// The captures use the current context, or make a hidden one that needs no display. If there is none to be
// had, that is a fault and the bitmap is empty.

// The whole display.
Bitmap CaptureFrame();
// `root` and what is under it, with the root's rectangle stretched over the bitmap. The root may be inactive
// or out of view; masks and fading above it do not count.
Bitmap Capture(Object& root, int width, int height, Colour background = palette::kClear);

}  // namespace tovin
