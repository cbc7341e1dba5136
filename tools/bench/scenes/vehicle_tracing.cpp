/*
 * Rides through several letters in one tracing session, each measured as a block of its own. The
 * tracer is fetched once and kept, while its letter is read anew in each round, after AutoNext has
 * moved on. Drags wait until the tracer accepts one.
 */
#include "app/settings/session.h"
#include "bench/bench.h"
#include "tracing/chooser/open_tracing.h"
#include "tracing/vehicle/fun_tracing_mode.h"
#include "tracing/vehicle/strokes/stroke_tracer.h"

namespace tovin {

// Four letters, and so every theme: each is scribbled over, traced fast, ridden and left.
TOVIN_BENCH(vehicle_tracing) {
  bench.options.returning = true;
  bench.Start();
  bench.Until("MainScreen");
  Session::tracingLocale = "EN";
  Session::tracingDesignType = TracingDesignType::FunTracing;
  OpenTracing("K");
  // This step comes straight after OpenTracing, because a wait in between would do the preparing
  // outside the timing.
  bench.TimeOnce("preparing a letter", [&] { bench.Step(); });
  bench.TimeOnce("drawing the screen for the first time", [&] { bench.Draw(); });

  StrokeTracer& tracer = FunTracingMode::Instance->Tracer();
  const auto pixel = [&](Vec2 point) { return bench.PixelOf(tracer.Self().ToWorld(point)); };
  const auto untilArmed = [&] { bench.Until([&] { return tracer.CanDrag(); }); };
  for (int letter = 0; letter < 4; ++letter) {
    bench.Measure([&] {
      untilArmed();
      std::vector<Vec2> path;
      for (int turn = 0; turn < 20; ++turn)
        path.push_back(pixel({turn % 2 ? 250.f : -250.f, 240.f - 3 * turn}));
      bench.DragAlong(path, 1.5f);
      for (const StrokePath& stroke : tracer.Letter().strokes) {
        untilArmed();
        path.clear();
        for (const Vec2 dot : stroke.dots) path.push_back(pixel(dot));
        bench.DragAlong(path, 0.6f);
      }
      bench.Wait(5);
      FunTracingMode::Instance->AutoNext();
      // Still inside the measured block, so the change to the next letter counts towards the one
      // being left.
      bench.Wait(2);
    });
  }
}

}  // namespace tovin
