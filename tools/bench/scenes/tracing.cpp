/*
 * Opens the classic screen on one letter and swaps in another, so the timed load is of a letter
 * the screen did not open with. The drags follow the strokes of the board's own layout, turned
 * from board to world to window pixels, and so depend on that load having been done.
 */
#include "app/settings/session.h"
#include "bench/bench.h"
#include "tracing/chooser/open_tracing.h"
#include "tracing/classic/board/letter_board.h"

namespace tovin {

// The broadest letter: prepared, scribbled over, traced, and celebrated.
TOVIN_BENCH(classic_tracing) {
  bench.options.returning = true;
  bench.Start();
  bench.Until("MainScreen");
  Session::tracingLocale = "EN";
  OpenTracing("M");
  bench.Wait(0.5f);
  bench.Draw();
  LetterBoard& board = *bench.Get("GamePlay").GetInChildren<LetterBoard>();
  // As Next does, while the board stands empty.
  board.Expect("W");
  bench.TimeOnce("preparing a letter and drawing it", [&] {
    board.Load("W");
    bench.Step();
    bench.Draw();
  });
  bench.Measure([&] { bench.Wait(1); });

  const auto pixel = [&](Vec2 point) { return bench.PixelOf(board.Surface().ToWorld(point)); };
  bench.Measure([&] {
    std::vector<Vec2> path;
    for (int turn = 0; turn < 40; ++turn)
      path.push_back(pixel({turn % 2 ? 250.f : -250.f, 240.f - 3 * turn}));
    bench.DragAlong(path, 3);
    for (const LetterStroke& stroke : board.Letter()->layout.strokes) {
      path.clear();
      for (const Vec2 point : stroke.points) path.push_back(pixel(point));
      // The pace is 300 points a second however long the stroke is: 150 points take half a second.
      bench.DragAlong(path, path.size() / 300.f);
      bench.Step(2);
    }
  });
  bench.Measure([&] { bench.Wait(8); });
}

}  // namespace tovin
