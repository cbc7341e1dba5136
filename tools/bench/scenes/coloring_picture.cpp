#include <cmath>

#include "app/navigation/stack_manager.h"
#include "bench/bench.h"
#include "content/asset_bundle_manager.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "games/coloring/picture/drag_input_controller.h"
#include "games/coloring/picture/letter_coloring.h"
#include "games/coloring/picture/svg_handler.h"

namespace tovin {
namespace {

constexpr float kStrokeSeconds = 8;
constexpr int kStrokeTurns = 24;
constexpr uint64_t kSparkSeed = 7;

// A glittering tile: gold with scattered sparks, as opaque as the pack's tiles.
std::vector<Rgba> GlitterTile() {
  std::vector<Rgba> tile(Brush::kTileSize * Brush::kTileSize, Rgba{240, 190, 60, 255});
  RandomStream sparks(kSparkSeed);
  for (Rgba& texel : tile) {
    if (sparks.Range(0, 9) == 0) texel = {255, 250, 220, 255};
  }
  return tile;
}

// The picture alone on a plain page, as the coloring screen lays it out.
Object& ShowPicture(const Library& pack) {
  Object& page = Object::Create("ColoringPicture", &StackManager::staticUICanvas());
  page.anchorMin = {0, 0};
  page.anchorMax = {1, 1};
  page.Add<Image>().colour = palette::kPaper;
  page.Add<LetterColoring>();
  page.Add<SvgHandler>();
  page.Add<DragInputController>();
  Object& safeArea = Object::Create("SafeArea", &page);
  safeArea.anchorMin = {0, 0};
  safeArea.anchorMax = {1, 1};
  page.Get<SvgHandler>()->LoadSVG("BG 01", &pack);
  page.Get<SvgHandler>()->LoadLetterSVG("A", &pack);
  page.Get<DragInputController>()->AllowPainting(true);
  return page;
}

}  // namespace

// One long glitter stroke that sweeps to and fro over the sky and down across the letter, the painter's
// busiest work: a large part's raster changes every frame.
TOVIN_BENCH(coloring_stroke) {
  bench.options.returning = true;
  bench.Start();
  bench.Until("MainScreen");
  AssetBundleManager::LoadGamePack(AssetBundleManager::LetterColoringModeBundleName);
  bench.Until([] { return AssetBundleManager::Bundle(AssetBundleManager::LetterColoringModeBundleName); });
  const Pack& pack = *AssetBundleManager::Bundle(AssetBundleManager::LetterColoringModeBundleName);
  LetterColoring::colorArray = GlitterTile();
  LetterColoring::brushType = kTextureBrush;
  // A game's screen takes the home screen's place.
  bench.Get("MainScreen").SetActive(false);
  Object* page = nullptr;
  bench.TimeOnce("making the picture", [&] {
    page = &ShowPicture(pack);
    bench.Draw();
  });
  const Rect picture = bench.RectOf(page->At("SafeArea/BG 01"));
  std::vector<Vec2> path;
  for (int turn = 0; turn <= kStrokeTurns; ++turn) {
    const float down = static_cast<float>(turn) / kStrokeTurns;
    path.push_back(picture.At({turn % 2 ? 0.95f : 0.05f, 0.05f + 0.9f * down}));
  }
  LetterColoring& coloring = *page->Get<LetterColoring>();
  const Ref<Object> background = &page->At("SafeArea/BG 01");
  bench.TimeOnce("painting a frame's 30 points", [&] {
    for (int i = 0; i < DragInputController::maxUpdatesInLoop; ++i) {
      const Vec2 at = background->ToWorld({-400.f + 8 * i, 250});
      coloring.ResetIndex();
      coloring.ColorLetter(at.x, at.y, background);
    }
  });
  bench.Measure([&] { bench.DragAlong(path, kStrokeSeconds); });
}

}  // namespace tovin
