#include "engine/render/renderer.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/render/backend/damage.h"
#include "engine/render/backend/frame_recorder.h"
#include "engine/render/backend/gpu.h"
#include "engine/render/backend/raster_cache.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace tovin {
namespace {

using Clock = std::chrono::steady_clock;

struct View {
  Vec2 size;
  Rect area;
  Matrix worldToPixels;
  Colour background;
  // Pixels to a canvas unit.
  float restScale;
};

RenderStats stats;

// Kept for their buffers.
FrameRecorder& Recorder() {
  static FrameRecorder recorder;
  return recorder;
}

// What drawing by damage keeps from one frame to the next. It belongs with the kept picture, which outlives
// any run of the game.
struct KeptState {
  DamageTracker tracker;
  DrawPass main;
  std::vector<DrawPass> sheets;
  // The software driver makes its copying code on the first copy to the window, which would hold back the
  // first frame by a tenth of a second: that one is drawn straight into the window as well.
  bool shownBefore = false;
  // What the last frame drew, and whether it drew it straight into a window that keeps its back buffer.
  std::vector<Rect> damage;
  std::vector<DamageRect> rects;
  bool inWindow = false;
};

KeptState& Kept() {
  static KeptState kept;
  return kept;
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Null if there is nothing to draw with.
template <class MakeList>
Gpu* Record(const View& view, MakeList makeList) {
  Gpu* gpu = Gpu::Get();
  if (!gpu) return nullptr;
  RasterCache& cache = RasterCache::Shared();
  cache.BeginFrame(view.restScale);
  Recorder().Record(makeList(), view.worldToPixels, view.area);
  cache.EndFrame();
  stats.triangles = static_cast<int>(Recorder().Main().indices.size() / 3);
  stats.rasterised = cache.RasterisedThisFrame();
  stats.cachedBytes = cache.Bytes();
  return gpu;
}

// The whole of it, into the hidden target.
template <class MakeList>
Gpu* DrawWhole(const View& view, MakeList makeList) {
  const auto start = Clock::now();
  Gpu* gpu = Record(view, makeList);
  if (!gpu) return nullptr;
  stats.ownSeconds = SecondsSince(start);
  const FrameRecorder& recorder = Recorder();
  stats.drawCalls =
      gpu->Draw(Gpu::Target::Hidden, view.size, view.background, recorder.Sheets(), recorder.Main());
  stats.redrawn = 1;
  return gpu;
}

double AreaOf(std::span<const Rect> rects) {
  double area = 0;
  for (const Rect& rect : rects) area += static_cast<double>(rect.size.x) * rect.size.y;
  return area;
}

View SceneView() {
  const Camera& camera = MainCamera();
  return {camera.DisplaySize(), camera.PixelRect(), camera.WorldToScreenMatrix(),
          camera.clearColour.WithAlpha(1), camera.PixelRect().size.y / kReferenceSize.y};
}

// Only what changed, over the kept picture.
Gpu* DrawDamage() {
  const View view = SceneView();
  const auto start = Clock::now();
  Gpu* gpu = Record(view, DrawList::OfScene);
  if (!gpu) return nullptr;
  const FrameRecorder& recorder = Recorder();
  KeptState& kept = Kept();
  std::vector<Rect> damage =
      kept.tracker.Find(recorder.Sheets(), recorder.Main(), view.size, view.background);
  stats.redrawn = AreaOf(damage) / (static_cast<double>(view.size.x) * view.size.y);
  kept.damage = damage;
  if (damage.empty()) {
    stats.ownSeconds = SecondsSince(start);
    stats.drawCalls = 0;
    return gpu;
  }
  // All of it needs no restricting.
  std::span<const DrawPass> sheets = recorder.Sheets();
  const DrawPass* main = &recorder.Main();
  const auto batches = static_cast<uint32_t>(main->batches.size());
  std::vector<DamageRect>& rects = kept.rects;
  rects = {{.rect = damage.front(), .end = batches}};
  if (stats.redrawn < 1) {
    kept.sheets.resize(sheets.size());
    for (size_t i = 0; i < sheets.size(); ++i) {
      rects.clear();
      for (const Rect& rect : damage) {
        const auto end = static_cast<uint32_t>(sheets[i].batches.size());
        rects.push_back({.rect = rect, .end = end});
      }
      RestrictToDamage(sheets[i], rects, kept.sheets[i]);
    }
    rects = kept.tracker.Plan(damage);
    RestrictToDamage(*main, rects, kept.main);
    sheets = kept.sheets;
    main = &kept.main;
  }
  stats.ownSeconds = SecondsSince(start);
  stats.drawCalls = gpu->DrawKept(view.size, view.background, sheets, *main, rects, kept.inWindow);
  return gpu;
}

// Nearly every pixel of a frame is opaque, and stays as it is.
Bitmap Unpremultiplied(Bitmap bitmap) {
  for (Rgba& pixel : bitmap.Pixels()) {
    if (pixel.a != 255) pixel = pixel.Unpremultiplied();
  }
  return bitmap;
}

}  // namespace

void DrawScene() {
  Gpu* gpu = DrawDamage();
  KeptState& kept = Kept();
  if (!gpu || stats.redrawn == 0 || kept.inWindow) return;
  // The first frame is drawn whole, so the same passes serve the window.
  if (!std::exchange(kept.shownBefore, true)) {
    const View view = SceneView();
    gpu->Draw(Gpu::Target::Window, view.size, view.background, Recorder().Sheets(), Recorder().Main());
    return;
  }
  gpu->Present();
}

void ShowLastFrame() {
  Gpu* gpu = Gpu::Get();
  if (gpu && !Kept().inWindow) gpu->Present();
}

void KeepFrameInWindow(bool keep) {
  KeptState& kept = Kept();
  kept.inWindow = keep;
  kept.tracker.Forget();
}

std::span<const Rect> LastDamage() { return Kept().damage; }

void DrawSceneOffScreen() {
  if (Gpu* gpu = DrawDamage()) gpu->Finish();
}

const RenderStats& LastRenderStats() { return stats; }

Bitmap KeptFrame() {
  Gpu* gpu = Gpu::Get();
  return gpu ? Unpremultiplied(gpu->ReadKept()) : Bitmap();
}

void RecordScene() { Record(SceneView(), DrawList::OfScene); }

void ForgetLastFrame() { Kept().tracker.Forget(); }

void ForgetUnshownPictures() { RasterCache::Shared().ForgetUnshown(); }

long PicturesFrame() { return RasterCache::Shared().Frame(); }

void ForgetPicturesMadeSince(long frame) { RasterCache::Shared().ForgetMadeSince(frame); }

void DropDamageForTesting(bool drop) { Kept().tracker.dropTiles = drop; }

Bitmap CaptureFrame() {
  Gpu* gpu = DrawWhole(SceneView(), DrawList::OfScene);
  return gpu ? Unpremultiplied(gpu->ReadHidden()) : Bitmap();
}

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
  Gpu* gpu = DrawWhole({size, {{}, size}, worldToPixels, background, std::abs(scale.y)},
                       [&] { return DrawList::Of(root, rootToWorld); });
  return gpu ? Unpremultiplied(gpu->ReadHidden()) : Bitmap();
}

}  // namespace tovin
