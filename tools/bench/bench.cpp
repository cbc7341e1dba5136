/*
 * Measures scenes of the real game and prints their figures. Measure hangs a callback on every
 * frame the driver steps; the scene's play function moves the game on while the callback draws and
 * records, and the same callback then counts the frames of a stretch at rest. With drawBothWays
 * set, it compares drawings instead of timing them. The remaining helpers wait on the game's
 * state, so that a scene taps only when the game is ready.
 */
#include "bench/bench.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "app/navigation/curtain.h"
#include "app/navigation/screen_rules.h"
#include "app/settings/session.h"
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/render/backend/raster_cache.h"
#include "engine/render/renderer.h"
#include "home/flow/reward_rotation.h"
#include "platform/files.h"
#include "playtest/both_ways.h"

namespace tovin {
namespace {

constexpr int kMostPreparingFrames = 120;

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SecondsTaken(const std::function<void()>& work) {
  const double began = Now();
  work();
  return Now() - began;
}

// Sorts its own copy and takes the nearest rank: of four values, the 50th percentile is at 1.5,
// rounded to index 2. The list must not be empty, which the callers check first.
double Percentile(std::vector<double> values, double percentile) {
  std::ranges::sort(values);
  return values[std::lround((values.size() - 1) * percentile / 100)];
}

double Milliseconds(const std::vector<double>& seconds, double percentile) {
  return 1000 * Percentile(seconds, percentile);
}

// Of all the process's threads, the driver's among them.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The share of a core that the game would keep busy at 60 steps a second, the copy to a window aside.
double CorePercent(double cpuSeconds, size_t frames) {
  // Three CPU seconds over 600 frames are 5 ms a frame, or 30% of a core at 60 steps a second. No
  // frames count as one, which avoids dividing by zero.
  return 100 * cpuSeconds * Clock::kStepsPerSecond / static_cast<double>(std::max<size_t>(1, frames));
}

}  // namespace

std::map<std::string, Bench::Scene>& Bench::Scenes() {
  // Made on first use, so that the static entries of TOVIN_BENCH can register from any file, in
  // whatever order the files are initialised.
  static std::map<std::string, Scene> scenes;
  return scenes;
}

void Bench::PrintHeading() {
  // The column widths must match those of the row that Measure prints.
  fmt::print("{:<18}{:>8}{:>11}{:>8}{:>8}{:>12}{:>12}{:>9}{:>12}{:>10}{:>7}{:>7}{:>6}\n", "scene", "frames",
             "median ms", "p99", "worst", "uncurtained", "own median", "own p99", "draw calls", "redrawn %",
             "core %", "idle %", "MiB");
}

void Bench::Measure(const std::function<void()>& play) {
  if (drawBothWays) return CompareBothWays(play);
  std::vector<double> whole;
  std::vector<double> own;
  std::vector<double> redrawn;
  double worstUncurtained = 0;  // The curtain is there to hide a slow frame; elsewhere one shows.
  int drawCalls = 0;
  // In the real game, the frames that led here would have made the context and the pictures, those prepared
  // ahead among them.
  Draw();
  // The limit keeps a scene that goes on preparing pictures from holding up the measurement for
  // ever.
  for (int frame = 0; frame < kMostPreparingFrames && RasterCache::Shared().HasPrepared(); ++frame) Draw();
  double began = Now();
  const double cpuBefore = CpuSeconds();
  bool resting = false;
  int restFrames = 0;
  OnEachFrame([&] {
    // The time since the last callback ended is the game's own step. With a step of 2 ms and a
    // draw of 5 ms, 3 of them the renderer's own, the whole frame is 7 ms and the own time 5.
    const double stepping = Now() - began;
    Draw();
    // Frames at rest are drawn and counted but kept out of the lists, so they do not flatter the
    // medians.
    if (resting) return void(++restFrames);
    whole.push_back(Now() - began);
    own.push_back(stepping + LastRenderStats().ownSeconds);
    if (!Curtain::IsShowing()) worstUncurtained = std::max(worstUncurtained, whole.back());
    drawCalls = std::max(drawCalls, LastRenderStats().drawCalls);
    redrawn.push_back(LastRenderStats().redrawn);
    // Restarted last, so that the bookkeeping above is not charged to the next frame.
    began = Now();
  });
  play();
  const double corePercent = CorePercent(CpuSeconds() - cpuBefore, whole.size());
  // Then left alone, as a screen mostly is.
  resting = true;
  const double cpuAtRest = CpuSeconds();
  Wait(kRestSeconds);
  const double idlePercent = CorePercent(CpuSeconds() - cpuAtRest, restFrames);
  // The callback refers to this call's local variables, so it is taken off before they go.
  OnEachFrame({});
  if (whole.empty()) throw DriverError("no frame was played");
  fmt::print(
      "{:<18}{:>8}{:>11.2f}{:>8.2f}{:>8.2f}{:>12.2f}{:>12.2f}{:>9.2f}{:>12}{:>10.1f}{:>7.0f}{:>7.0f}{:>6}\n",
      sceneName_, whole.size(), Milliseconds(whole, 50), Milliseconds(whole, 99), Milliseconds(whole, 100),
      1000 * worstUncurtained, Milliseconds(own, 50), Milliseconds(own, 99), drawCalls,
      100 * Percentile(redrawn, 50), corePercent, idlePercent, ResidentMebibytes());
}

// The frames between the strips are not drawn, so the first of each strip has all the damage since the last.
void Bench::CompareBothWays(const std::function<void()>& play) {
  int frame = 0;
  OnEachFrame([&] {
    // Frames 0 to 3 are compared, 4 to 59 passed over, then 60 to 63 compared, and so on.
    if (frame++ % kStripEvery >= kStripFrames) return;
    ++framesComparedBothWays;
    framesDrawnDifferently += !SameDrawnBothWays();
  });
  play();
  Wait(kRestSeconds);
  OnEachFrame({});
}

void Bench::TapWhenReady(std::string_view name) {
  UntilTappable(name);
  Tap(name);
}

void Bench::Fling(float thirds) {
  constexpr float kFlickSeconds = 0.2f;
  constexpr float kGlideSeconds = 1.5f;
  const Vec2 middle = WindowSize() / 2;
  // Half the flick lies on each side of the middle: in a window 720 high, one third gives a reach
  // of 120 and a drag of 240.
  const Vec2 reach = {0, WindowSize().y / 3 * thirds / 2};
  Drag(middle + reach, middle - reach, kFlickSeconds);
  Wait(kGlideSeconds);
}

void Bench::UntilPlayable() {
  Until([this] { return Session::isTouchAvailable && InputAllowed(); });
}

void Bench::PressNext() {
  UntilTappable("btnFindNext");
  Until([&] { return !tween::IsTweening(Get("panel_Next")); });
  TapWhenReady("btnFindNext");
}

void Bench::PressNextAndUntilNextRound(const std::string& screen) {
  PressNext();
  UntilNextRound(screen);
}

void Bench::SkipToNextRound(const std::string& screen) {
  UntilPlayable();
  const ScreenRules::Action& next = ScreenRules::For(screen).nextRound;
  if (!next) throw DriverError(screen + " has no next round");
  next(Get(screen));
  UntilNextRound(screen);
}

void Bench::UntilNextRound(const std::string& screen) {
  Object& game = Get(screen);
  // The old round must go first, or the last wait would be met at once by the game still standing
  // there. After that either the game comes back by itself or something else is on top, which is
  // taken for a reward and closed.
  Until([&] { return !game.IsActive(); });
  Until([&] { return game.IsActive() || Top() != screen; });
  if (Top() != screen) {
    Wait(kRewardSeconds);
    RewardRotation::Instance->OnCloseButtonPressed();
  }
  Until([&] { return game.IsActive() && !tween::IsTweening(game); });
}

long Bench::ResidentMebibytes() {
  const std::vector<std::string> pages = SplitList(ReadFile("/proc/self/statm").value_or("0 0"), ' ');
  // The second figure in statm is the resident pages: 51200 pages of 4096 bytes make 200 MiB. An
  // unreadable file gives 0.
  return ParseInt(pages.at(1)).value_or(0) * sysconf(_SC_PAGESIZE) >> 20;
}

void Bench::PrintMemory(std::string_view when, const std::vector<long>& recent) {
  const struct mallinfo2 heap = mallinfo2();
  const std::string median = recent.empty() ? ""
                                            : fmt::format(", median of the last {}: {}", recent.size(),
                                                          Percentile({recent.begin(), recent.end()}, 50));
  fmt::print("{:<18}{}: {} MiB{} (heap {:.1f}, rasters {:.1f})\n", sceneName_, when, ResidentMebibytes(),
             median, heap.uordblks / 1048576.0, RasterCache::Shared().Bytes() / 1048576.0);
}

void Bench::TimeOnce(std::string_view what, const std::function<void()>& work) {
  fmt::print("{:<18}{}: {:.1f} ms\n", sceneName_, what, 1000 * SecondsTaken(work));
}

void Bench::MeasureSpeed(float gameSeconds) {
  const double taken = SecondsTaken([&] { Wait(gameSeconds); });
  fmt::print("{:<18}without drawing: {:.0f} times real time\n", sceneName_, gameSeconds / taken);
}

}  // namespace tovin
