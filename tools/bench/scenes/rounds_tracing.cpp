// Two hundred letters traced in each style, or written, as a child goes through the alphabet: each is
// finished and handed on with Next, and after the last, back at the letter chooser, the first is chosen
// again.
#include "bench/scenes/rounds.h"
#include "engine/scene/object.h"
#include "home/flow/reward_rotation.h"
#include "tracing/classic/board/letter_board.h"
#include "tracing/classic/classic_tracing_screen.h"
#include "tracing/classic/stroke_engine.h"
#include "tracing/vehicle/fun_tracing_mode.h"
#include "tracing/vehicle/strokes/stroke_tracer.h"

namespace tovin {
namespace {

constexpr const char* kChooser = "LetterSelection";
constexpr const char* kWriting = "LetterWritingMode";
constexpr const char* kFirstLetter = "A";
constexpr float kRewardSeconds = 2;      // How long a popup between letters is looked at before it is closed.
constexpr float kWritingSeconds = 0.6f;  // For a line to be taken in.
constexpr float kHandInSeconds = 4.2f;   // For the next letter to come, with its cheer.

// Until `ready` holds for a letter of `screen`, choosing the first letter again when the walk has ended, and
// closing whatever popup comes between letters.
void UntilLetter(Bench& bench, const std::string& screen, const std::function<bool()>& ready) {
  bench.Until([&] {
    const std::string top = bench.Top();
    if (top == kChooser && bench.IsTappable(kFirstLetter)) {
      bench.Tap(kFirstLetter);
    } else if (!top.empty() && top != screen && top != kChooser && bench.InputAllowed()) {
      bench.Wait(kRewardSeconds);
      RewardRotation::Instance->OnCloseButtonPressed();
    }
    return bench.Top() == screen && ready();
  });
}

void TraceClassicLetter(Bench& bench) {
  const auto engine = [&] { return bench.Get(TracingScreen::kClassic).Get<StrokeEngine>(); };
  UntilLetter(bench, TracingScreen::kClassic, [&] { return engine()->OpenStroke() == 1; });
  Object& screen = bench.Get(TracingScreen::kClassic);
  const LetterBoard& board = *screen.GetInChildren<LetterBoard>();
  const std::string letter = screen.Get<ClassicTracingScreen>()->LetterChar;
  for (const LetterStroke& stroke : board.Letter()->layout.strokes) {
    bench.Until([&] { return engine()->OpenStroke() != 0; });
    std::vector<Vec2> path;
    for (const Vec2 point : stroke.points) path.push_back(bench.PixelOf(board.Surface().ToWorld(point)));
    bench.DragAlong(path, path.size() / 300.f);
    bench.Step(2);
  }
  bench.TapWhenReady("btnNext");
  bench.Until([&] {
    return bench.Top() != TracingScreen::kClassic || screen.Get<ClassicTracingScreen>()->LetterChar != letter;
  });
}

void TraceVehicleLetter(Bench& bench) {
  const auto tracer = [] { return &FunTracingMode::Instance->Tracer(); };
  UntilLetter(bench, TracingScreen::kVehicle,
              [&] { return FunTracingMode::Instance && tracer()->CanDrag(); });
  const LetterPaths& letter = tracer()->Letter();
  for (const StrokePath& stroke : letter.strokes) {
    bench.Until([&] { return tracer()->CanDrag(); });
    std::vector<Vec2> path;
    for (const Vec2 dot : stroke.dots) path.push_back(bench.PixelOf(tracer()->Self().ToWorld(dot)));
    bench.DragAlong(path, 0.6f);
  }
  bench.TapWhenReady("btnNext");
  bench.Until([&] { return bench.Top() != TracingScreen::kVehicle || !bench.IsVisible("btnNext"); });
}

// A line across the board, again if the letter was still on its way in or the lion's interlude came first,
// and Next.
void WriteLetter(Bench& bench) {
  constexpr int kTries = 10;
  for (int tries = 0; !bench.IsTappable("NextButton"); ++tries) {
    if (tries == kTries) throw DriverError("what was written did not bring Next");
    UntilLetter(bench, kWriting, [&] { return bench.IsTappable("EraserButton"); });
    const Rect board = bench.RectOf(bench.Get("PaintingArea"));
    bench.Drag(board.At({0.2f, 0.5f}), board.At({0.8f, 0.5f}), 0.2f);
    bench.Wait(kWritingSeconds);
  }
  bench.Tap("NextButton");
  bench.Wait(kHandInSeconds);
}

// Each style is opened as a child opens it, by its button on the home screen, and its first letter is chosen
// in the letter chooser as each walk through the alphabet begins.
TOVIN_BENCH(rounds_classic_tracing) {
  MeasureRounds(bench, {"TraceButton"}, kChooser, [&] { TraceClassicLetter(bench); });
}
TOVIN_BENCH(rounds_vehicle_tracing) {
  MeasureRounds(bench, {"FunTraceButton"}, kChooser, [&] { TraceVehicleLetter(bench); });
}
TOVIN_BENCH(rounds_letter_writing) {
  MeasureRounds(bench, {"FunModesButton", "LetterWritingButton"}, kChooser, [&] { WriteLetter(bench); });
}

}  // namespace
}  // namespace tovin
