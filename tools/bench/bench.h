// A bench scene drives the real game to its busiest moment and measures it. One file in scenes/ each:
//
//   TOVIN_BENCH(balloons) {
//     bench.Start();
//     bench.Until("MainScreen");
//     bench.TimeOnce("opening", [&] { bench.Open("UIPrefab/BalloonPop"); });
//     bench.Measure([&] { bench.Wait(10); });
//   }
#pragma once

#include <map>
#include <vector>

#include "playtest/driver.h"

namespace tovin {

class Bench : public Driver {
 public:
  using Scene = void (*)(Bench&);

  static std::map<std::string, Scene>& Scenes();
  static void PrintHeading();

  explicit Bench(std::string sceneName) : sceneName_(std::move(sceneName)) {}

  // Measure then times nothing: it draws a strip of frames both ways every second, and counts them.
  bool drawBothWays = false;
  int framesComparedBothWays = 0;
  int framesDrawnDifferently = 0;

  // Draws and times every frame that `play` steps, then the game's use of the processor while it is left
  // alone, and prints a row of figures.
  void Measure(const std::function<void()>& play);
  void TapWhenReady(std::string_view name);
  // Flicks a list through the middle of the window, a third of its height up (or down, if negative), and
  // watches it glide.
  void Fling(float thirds);
  // Until a round game's playing field takes taps.
  void UntilPlayable();
  // Taps Next once its panel has come up.
  void PressNext();
  // Taps Next in a round game and waits until `screen` deals again, closing whatever reward comes between.
  void PressNextAndUntilNextRound(const std::string& screen);
  // Moves the running game on as its Next does, round won or not, and waits as above.
  void SkipToNextRound(const std::string& screen);
  // The memory the process holds, in whole MiB.
  static long ResidentMebibytes();
  // Prints the memory the process holds, and the median of `recent` figures of it where there are some.
  void PrintMemory(std::string_view when, const std::vector<long>& recent = {});
  // Prints how long one piece of work takes.
  void TimeOnce(std::string_view what, const std::function<void()>& work);
  // Plays on without drawing, and prints how many times faster than real time that is.
  void MeasureSpeed(float gameSeconds);

 private:
  static constexpr float kRewardSeconds = 2;  // How long a reward between rounds is watched.
  static constexpr float kRestSeconds = 3;    // How long each stretch is then left alone.
  static constexpr int kStripFrames = 4;      // Drawn both ways in a row,
  static constexpr int kStripEvery = 60;      // once in so many frames.

  void CompareBothWays(const std::function<void()>& play);
  void UntilNextRound(const std::string& screen);

  std::string sceneName_;
};

}  // namespace tovin

#define TOVIN_BENCH(name)                                                                      \
  static void Bench_##name(::tovin::Bench& bench);                                             \
  static const auto benchEntry_##name = ::tovin::Bench::Scenes().emplace(#name, Bench_##name); \
  static void Bench_##name(::tovin::Bench& bench)
