#include "engine/render/renderer.h"

#include <chrono>

#include "engine/render/backend/frame_recorder.h"
#include "engine/render/backend/gpu.h"
#include "engine/render/backend/raster_cache.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace tovin {
namespace {

struct View {
  Gpu::Target target;
  Vec2 size;
  Rect area;
  Matrix worldToPixels;
  Colour background;
  // Pixels to a canvas unit.
  float restScale;
};

RenderStats stats;

// Null if there is nothing to draw with.
template <class MakeList>
Gpu* Render(const View& view, MakeList makeList) {
  Gpu* gpu = Gpu::Get();
  if (!gpu) return nullptr;
  static FrameRecorder recorder;  // Kept for its buffers.
  RasterCache& cache = RasterCache::Shared();
  const auto start = std::chrono::steady_clock::now();
  cache.BeginFrame(view.restScale);
  recorder.Record(makeList(), view.worldToPixels, view.area);
  cache.EndFrame();
  stats.ownSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  stats.drawCalls = gpu->Draw(view.target, view.size, view.background, recorder.Sheets(), recorder.Main());
  stats.triangles = static_cast<int>(recorder.Main().indices.size() / 3);
  stats.rasterised = cache.RasterisedThisFrame();
  stats.cachedBytes = cache.Bytes();
  return gpu;
}

Gpu* RenderScene(Gpu::Target target) {
  const Camera& camera = MainCamera();
  return Render({target, camera.DisplaySize(), camera.PixelRect(), camera.WorldToScreenMatrix(),
                 camera.clearColour.WithAlpha(1), camera.PixelRect().size.y / kReferenceSize.y},
                DrawList::OfScene);
}

Bitmap ReadBack(Gpu* gpu) {
  if (!gpu) return {};
  Bitmap bitmap = gpu->ReadHidden();
  for (Rgba& pixel : bitmap.Pixels()) pixel = pixel.Unpremultiplied();
  return bitmap;
}

}  // namespace

void DrawScene() { RenderScene(Gpu::Target::Window); }

void DrawSceneOffScreen() {
  if (Gpu* gpu = RenderScene(Gpu::Target::Hidden)) gpu->Finish();
}

const RenderStats& LastRenderStats() { return stats; }

Bitmap CaptureFrame() { return ReadBack(RenderScene(Gpu::Target::Hidden)); }

Bitmap Capture(Object& root, int width, int height, Colour background) {
  const Rect rect = root.LocalRect();
  if (width <= 0 || height <= 0 || rect.size.x == 0 || rect.size.y == 0) {
    return Bitmap(width, height, Rgba::Of(background));
  }
  // Some graphics draw in world space, so the root stays where it is unless it has been scaled to nothing.
  const Matrix rootToWorld = root.WorldMatrix().Determinant() != 0 ? root.WorldMatrix() : Matrix();
  const Vec2 size(width, height);
  const Vec2 scale = size / rect.size;
  const Matrix worldToPixels = Matrix::Of(-rect.min * scale, 0, scale) * rootToWorld.Inverse();
  return ReadBack(
      Render({Gpu::Target::Hidden, size, {{}, size}, worldToPixels, background, std::abs(scale.y)},
             [&] { return DrawList::Of(root, rootToWorld); }));
}

}  // namespace tovin
