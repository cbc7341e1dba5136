#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/colour.h"
#include "engine/render/backend/draw_pass.h"
#include "engine/render/bitmap.h"

namespace tovin {

// The graphics card: plays recorded passes through OpenGL ES 3.
class Gpu {
 public:
  enum class Target { Window, Hidden };

  // Uses the current context or makes a hidden one. Null, after a fault, if neither can be done.
  static Gpu* Get();

  // Draws `sheets` into the mask sheets and then `main` into the target, which is black outside `main.area`
  // and `background` within it. Returns the number of draw calls.
  int Draw(Target target, Vec2 size, Colour background, std::span<const DrawPass> sheets,
           const DrawPass& main);
  // The hidden target as last drawn, premultiplied.
  Bitmap ReadHidden();
  void Finish();

 private:
  struct Surface {
    unsigned framebuffer = 0;
    unsigned texture = 0;
    Vec2 size;
  };
  struct Program {
    unsigned handle = 0;
    int pixelToClip = -1;
  };

  Gpu();
  static void DrawInto(Surface& surface, Vec2 size, bool coverageOnly);
  void Use(Shading shading, bool masked, Vec2 size);
  int Play(const DrawPass& pass, Vec2 size);

  std::array<Program, 12> programs_;
  unsigned buffers_[2] = {};
  Surface hidden_;
  std::vector<Surface> sheets_;
};

}  // namespace tovin
