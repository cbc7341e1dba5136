// What two hundred rounds of a game, with their rewards, leave behind in memory, against twenty. Fill the
// blank is played; the others here are moved on as their Next does, which deals and rewards the same.
#include "bench/scenes/rounds.h"

#include <fmt/core.h>

#include <deque>

#include "engine/render/renderer.h"

namespace tovin {
namespace {

constexpr int kFewRounds = 20;
constexpr int kManyRounds = 200;
// One round's pages and popups move the process by several MiB either way, so each figure comes with the
// median of the rounds just before it.
constexpr size_t kMedianRounds = 10;
constexpr int kFramesPerDrawing = 30;  // Enough pictures to upload whatever a round shows, at little cost.
constexpr float kRoundSeconds = 1;     // How long each round is seen before it is moved on.

void PlayFillTheBlank(Bench& bench, const std::string& screen) {
  for (const char* balloon : {"balloon1", "balloon2", "balloon3", "balloon4"}) {
    bench.UntilPlayable();
    if (bench.IsTappable(balloon)) bench.Tap(balloon);
  }
  bench.PressNextAndUntilNextRound(screen);
}

void SeeAndSkip(Bench& bench, const std::string& screen) {
  bench.UntilPlayable();
  bench.Wait(kRoundSeconds);
  bench.SkipToNextRound(screen);
}

}  // namespace

void PlayRounds(Bench& bench, const std::function<void()>& playRound) {
  int frames = 0;
  std::deque<long> recent;
  // The raster cache ages what it keeps by the frames it sees, so each step is recorded as the window
  // would draw it while a child plays; only some are drawn.
  bench.OnEachFrame([&] {
    if (++frames % kFramesPerDrawing == 0) {
      bench.Draw();
    } else {
      RecordScene();
    }
  });
  for (int round = 1; round <= kManyRounds; ++round) {
    try {
      playRound();
    } catch (const DriverError& error) {
      throw DriverError(fmt::format("in round {}: {}", round, error.what()));
    }
    // The driver keeps every clip it hears until asked: that record is the bench's, not the game's.
    bench.TakeHeard();
    recent.push_back(Bench::ResidentMebibytes());
    if (recent.size() > kMedianRounds) recent.pop_front();
    if (round % kFewRounds == 0)
      bench.PrintMemory(fmt::format("after {} rounds", round), {recent.begin(), recent.end()});
  }
  bench.OnEachFrame({});
}

void MeasureRounds(Bench& bench, std::initializer_list<std::string_view> taps, const std::string& screen,
                   const std::function<void()>& playRound) {
  bench.options.returning = true;
  bench.Start();
  for (std::string_view name : taps) bench.TapWhenReady(name);
  bench.Until(screen);
  PlayRounds(bench, playRound);
}

namespace {

TOVIN_BENCH(rounds) {
  MeasureRounds(bench, {"FillTheBlankButton"}, "FillTheBlankMode",
                [&] { PlayFillTheBlank(bench, "FillTheBlankMode"); });
}
TOVIN_BENCH(rounds_find_letter) {
  MeasureRounds(bench, {"FindLetterButton", "btnUpperCase"}, "FindLetter",
                [&] { SeeAndSkip(bench, "FindLetter"); });
}
TOVIN_BENCH(rounds_match_letter) {
  MeasureRounds(bench, {"MatchLetterButton"}, "MatchLetter", [&] { SeeAndSkip(bench, "MatchLetter"); });
}
TOVIN_BENCH(rounds_ispy) {
  MeasureRounds(bench, {"FunModesButton", "ISpyButton"}, "ISpyMode", [&] { SeeAndSkip(bench, "ISpyMode"); });
}

}  // namespace
}  // namespace tovin
