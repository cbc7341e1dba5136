// Turns the scene into pixels. No graphics context is needed until one of these is called.
#pragma once

#include <cstddef>
#include <span>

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
  // Walking the scene, building the batches and finding what changed, as opposed to the driver's work.
  double ownSeconds = 0;
  // The share of the display drawn again: 0 when nothing changed, 1 for the whole.
  double redrawn = 0;
};

// Draws the scene into the window of the current OpenGL ES 3 context, which must be as large as the camera's
// display and needs neither depth nor stencil. Only what changed since the last frame is drawn, over a kept
// picture that is then copied to the window; if nothing changed, nothing is drawn and the window is left as
// it was. The caller swaps when LastRenderStats().redrawn is not 0. A process draws with one context only.
void DrawScene();
// Copies the last frame to the window again, as when the window was hidden or uncovered.
void ShowLastFrame();
// For a window that is shown only the parts of its back buffer that changed, and never swapped while it is
// shown so, so that the back buffer keeps the last frame: DrawScene then draws straight into it, and the
// caller shows LastDamage. After a swap, call ForgetLastFrame.
void KeepFrameInWindow(bool keep);
// Where the last DrawScene or DrawSceneOffScreen drew, in pixels from the bottom left; the whole display
// when it drew the whole.
std::span<const Rect> LastDamage();
// Draws the scene as DrawScene does, without the window, and waits until it is done: for timing.
void DrawSceneOffScreen();
const RenderStats& LastRenderStats();
// The picture that DrawScene and DrawSceneOffScreen keep, as they last left it.
Bitmap KeptFrame();
// Does to the pictures what drawing the present frame would, making its rasters and those asked for ahead,
// and draws nothing: for a check that must begin where the frames a player saw would have left them.
void RecordScene();
// The next frame is drawn whole.
void ForgetLastFrame();
// A screen has closed, or been covered whole: the pictures that the next frame neither draws nor makes ahead
// were its, and are dropped from the memory at its end, down to what a window of the reference size keeps.
void ForgetUnshownPictures();
// Counts the frames drawn, for ForgetPicturesMadeSince.
long PicturesFrame();
// A screen shown after that frame has gone: what was rasterised for it and the next frame neither draws nor
// makes ahead is dropped from the memory at that frame's end, however much room is left.
void ForgetPicturesMadeSince(long frame);
// For the test that holds both ways of drawing to the same pictures: each frame leaves out every
// other damaged tile.
void DropDamageForTesting(bool drop);

// The captures use the current context, or make a hidden one that needs no display. If there is none to be
// had, that is a fault and the bitmap is empty.

// The whole display.
Bitmap CaptureFrame();
// `root` and what is under it, with the root's rectangle stretched over the bitmap. The root may be inactive
// or out of view; masks and fading above it do not count.
Bitmap Capture(Object& root, int width, int height, Colour background = palette::kClear);

}  // namespace tovin
