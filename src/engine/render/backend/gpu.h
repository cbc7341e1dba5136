#pragma once

#include <array>
#include <span>
#include <string>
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
  // Draws `sheets` and `main` only within `damage` over the kept picture, which is left as the last frame
  // drawn this way elsewhere; or over the window's back buffer, where the window is never swapped and so
  // keeps it. Each rectangle is drawn as it says, from and into the backdrop. The passes must lie within
  // `damage` too. Returns the number of draw calls.
  int DrawKept(Vec2 size, Colour background, std::span<const DrawPass> sheets, const DrawPass& main,
               std::span<const DamageRect> damage, bool inWindow = false);
  // Copies the kept picture to the window.
  void Present();
  // The hidden target as last drawn, premultiplied.
  Bitmap ReadHidden();
  // The kept picture, premultiplied.
  Bitmap ReadKept();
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
  static Bitmap Read(const Surface& surface);
  // Into the window if `surface` is null.
  int DrawOver(Surface* surface, Vec2 size, Colour background, std::span<const DrawPass> sheets,
               const DrawPass& main, std::span<const DamageRect> damage);
  void Use(Shading shading, bool masked, Vec2 size);
  static void Prepare(Program& program, const std::string& fragmentShader);
  static void UseProgram(const Program& program, Vec2 size);
  static void Upload(const DrawPass& pass);
  void DrawBackdrop(Vec2 size, std::span<const DamageRect> damage);
  // Batches [first, end) of the pass last uploaded.
  int Play(const DrawPass& pass, Vec2 size, size_t first, size_t end);

  std::array<Program, 12> programs_;
  Program backdropProgram_;
  unsigned buffers_[2] = {};
  Surface hidden_;
  Surface kept_;
  // What lies beneath the parts that move, as DamageTracker keeps account of it.
  Surface backdrop_;
  // Its quads, one for each rectangle drawn over it.
  DrawPass beneath_;
  std::vector<Surface> sheets_;
};

}  // namespace tovin
