// Coloring, opened from the home screen's fun modes: the letter A on its picture, painted with glitter in one
// long stroke that begins on the letter and circles over the picture for twelve seconds.
#include <cmath>

#include "bench/bench.h"
#include "engine/render/bitmap.h"
#include "engine/scene/object.h"
#include "games/coloring/picture/individual_color_painter.h"

namespace tovin {
namespace {

constexpr float kStrokeSeconds = 12;
constexpr float kLoopSeconds = 3;
constexpr float kReach = 0.12f;  // Of the window's height.

// A point of the letter's first part, on the middle row of its shape.
Vec2 OnTheLetter(Bench& bench) {
  const IndividualColorPainter& part = *bench.Get("SafeArea/A").GetInChildren<IndividualColorPainter>();
  const Bitmap& raster = part.MyTexture().Pixels();
  const int row = raster.Height() / 2;
  int x = 0;
  while (x < raster.Width() - 1 && raster.At(x, row).a < 255) ++x;
  const Vec2 texel = Vec2(x + 4.f, static_cast<float>(row)) / Vec2(raster.Width(), raster.Height());
  return bench.PixelOf(part.Self().ToWorld((texel - Vec2(0.5f, 0.5f)) * part.Self().Size()));
}

TOVIN_BENCH(coloring) {
  bench.options.returning = true;
  bench.Start();
  bench.UntilTappable("FunModesButton");
  bench.Tap("FunModesButton");
  bench.TapWhenReady("LetterColoringButton");
  bench.TapWhenReady("A");
  bench.Until("LetterColoring");
  bench.TapWhenReady("GlitterColorMode");
  bench.Wait(1);
  const Vec2 start = OnTheLetter(bench);
  const float reach = bench.WindowSize().y * kReach;
  bench.Measure([&] {
    bench.Down(start);
    for (float t = 0; t < kStrokeSeconds; t += 1.f / 60) {
      const float turn = 2 * 3.14159265f * t / kLoopSeconds;
      bench.Move(start + Vec2(std::sin(turn) * reach, (1 - std::cos(turn)) * reach * 1.5f));
    }
    bench.Up();
    bench.Wait(1);
  });
}

}  // namespace
}  // namespace tovin
