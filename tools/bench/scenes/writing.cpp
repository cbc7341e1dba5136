/*
 * Loads a fresh letter into the writing screen, then measures one long zigzag between its two
 * areas, dragged once before each button is tapped.
 */
#include "app/settings/session.h"
#include "bench/bench.h"
#include "tracing/chooser/open_tracing.h"
#include "tracing/writing/model_letter.h"

namespace tovin {

// Both pages are scribbled over as fast as a hand can go, rubbed out as fast, and handed in.
TOVIN_BENCH(letter_writing) {
  bench.options.returning = true;
  bench.Start();
  bench.Until("MainScreen");
  Session::tracingLocale = "EN";
  Session::tracingDesignType = TracingDesignType::LetterWriting;
  OpenTracing("M");
  bench.Wait(2);
  bench.Draw();
  bench.TimeOnce("preparing a letter and drawing it", [&] {
    bench.Get("LeftPart/Letters").Get<ModelLetter>()->LoadLetterFunction("W");
    bench.Draw();
  });

  const Rect left = bench.RectOf(bench.Get("TraceableArea"));
  const Rect right = bench.RectOf(bench.Get("PaintingArea"));
  std::vector<Vec2> path;
  // Even turns lie at 0.05 of the left area's width, odd ones at 0.95 of the right's, each 1/40
  // lower: turn 3 is at (0.95, 0.075) on the right.
  for (int turn = 0; turn < 40; ++turn)
    path.push_back((turn % 2 ? right : left).At({turn % 2 * 0.9f + 0.05f, turn / 40.f}));
  // The order matters: the drag after EraserButton runs over the very line the first one left.
  for (const char* button : {"EraserButton", "NextButton"}) {
    bench.Measure([&] { bench.DragAlong(path, 4); });
    bench.Measure([&] {
      bench.Tap(button);
      bench.Wait(1);
    });
  }
  bench.Measure([&] { bench.Wait(4); });
}

}  // namespace tovin
