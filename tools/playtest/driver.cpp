// The driver's hold on the game: starting, stopping and the passing of time.
#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "app/launch/first_launch.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/core/strings.h"
#include "engine/frame_loop.h"
#include "engine/render/backend/raster_cache.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "platform/pausing.h"
#include "playtest/driver_state.h"
#include "wiring/game.h"

namespace tovin {
namespace {

// Tests before the first step and again after the last, so a condition that already holds costs no
// time. With 2 frames allowed there are up to 3 tests and 2 steps.
bool WaitFor(Driver& driver, float seconds, const std::function<bool()>& done) {
  for (int frames = FramesIn(seconds); !done(); --frames) {
    if (frames <= 0) return false;
    driver.Step();
  }
  return true;
}

[[noreturn]] void GiveUp(const Driver& driver, float seconds, const std::string& awaited) {
  throw DriverError(fmt::format("waited {} s in vain for {}; the stack is [{}] and input is {}", seconds,
                                awaited, Join(driver.Stack(), ", "),
                                driver.InputAllowed() ? "allowed" : "locked"));
}

}  // namespace

// Moves what the game has reported since the last call into the driver's own lists, which keep it
// until it is taken.
void Driver::State::Collect() {
  for (std::string& clip : TakeHeardClips()) heard.push_back(std::move(clip));
  // Qualified, because the plain name would find the driver's member of the same name.
  for (std::string& fault : tovin::TakeFaults()) faults.push_back(std::move(fault));
}

// Discards faults reported before this driver existed, so that they are not laid to its game.
Driver::Driver() : state_(std::make_unique<State>()) { tovin::TakeFaults(); }
Driver::~Driver() { Stop(); }

// The order matters: the data folder has to be in the options before the run is made from them,
// and the display size, clock and preferences are set before the first scene loads. The closing
// step needs the run to exist.
void Driver::Start() {
  Stop();
  DataFolder();
  state_->run.emplace(options, options.seed);
  // A script draws only now and then, so what a drawing had time to make ahead, by the real clock, would
  // decide which raster each later picture is drawn from: the same script would draw otherwise under load.
  RasterCache::Shared().SetAheadSeconds(
      options.makeAheadInSpareTime ? RasterCache::kAheadSeconds : std::numeric_limits<double>::infinity());
  MainCamera().SetDisplaySize(Vec2(options.width, options.height));
  Clock::FixWallTime(options.wallTime);
  if (options.returning) FirstLaunch::SkipFirstLaunches();
  if (options.beforeStart) options.beforeStart();
  state_->probe = MakeProbe();
  if (options.firstScene) {
    WireRooms();
    options.firstScene();
  } else {
    StartGame(options.intro);
  }
  Step();
}

// Does nothing without a run, so Start and the destructor can call it freely. Faults are kept,
// unlike heard clips, and can still be taken afterwards.
void Driver::Stop() {
  if (!Running()) return;
  // Read while the run still exists; the next Start fixes the clock to it, so the game's time
  // carries on from where it stopped.
  options.wallTime = Clock::WallTime();
  // The probe and the observer may refer to objects of the game, so they go before it does. After
  // a restart, OnEachFrame has to be called again.
  state_->probe = {};
  state_->observer = {};
  state_->run.reset();
  state_->heard.clear();
  state_->fingers.clear();
  state_->frames = 0;
  state_->paused = false;
}

bool Driver::Running() const { return state_->run.has_value(); }

const std::string& Driver::DataFolder() {
  // Storing the path in the options makes later starts find the same folder, and with it the data
  // of earlier runs.
  if (options.dataFolder.empty()) options.dataFolder = state_->temporaryData.emplace().Path();
  return options.dataFolder;
}

// While paused, the game stands still but frames are still counted and observed, so waits run out
// and Time moves on. Reports are collected before the observer is called, so it sees those of its
// own frame.
void Driver::Step(int frames) {
  state_->RequireRunning();
  for (int frame = 0; frame < frames; ++frame) {
    if (!state_->paused) StepFrame();
    ++state_->frames;
    state_->Collect();
    if (state_->observer) state_->observer();
  }
}

void Driver::Wait(float seconds) { Step(FramesIn(seconds)); }

void Driver::Until(std::string_view screen, float seconds) {
  if (WaitFor(*this, seconds, [&] { return Top() == screen && InputAllowed(); })) return;
  GiveUp(*this, seconds, fmt::format("the screen \"{}\"", screen));
}

void Driver::Until(const std::function<bool()>& done, float seconds) {
  if (!WaitFor(*this, seconds, done)) GiveUp(*this, seconds, "a condition");
}

void Driver::UntilInputAllowed(float seconds) {
  if (!WaitFor(*this, seconds, [&] { return InputAllowed(); })) GiveUp(*this, seconds, "input to be allowed");
}

void Driver::UntilTappable(std::string_view name, float seconds) {
  if (WaitFor(*this, seconds, [&] { return InputAllowed() && IsTappable(name); })) return;
  // Returns if the object could be tapped after all, as when input is locked, and the general
  // message follows.
  PointToTap(Get(name));  // Has the better message, if the object is to blame.
  GiveUp(*this, seconds, fmt::format("a chance to tap \"{}\"", name));
}

// A clip heard earlier and not yet taken counts too, and the wait then ends at once. To wait for a
// new one, call TakeHeard first.
void Driver::UntilHeard(std::string_view clip, float seconds) {
  if (WaitFor(*this, seconds, [&] { return Heard(clip); })) return;
  GiveUp(*this, seconds, fmt::format("the clip \"{}\" (heard: {})", clip, Join(state_->heard, ", ")));
}

void Driver::OnEachFrame(std::function<void()> observer) { state_->observer = std::move(observer); }

void Driver::Resize(int width, int height) {
  MainCamera().SetDisplaySize(Vec2(width, height));
  // Runs a frame at the new size before the caller goes on.
  Step();
}

void Driver::Pause() {
  // Fingers that are down are forgotten, so none carries over into the resumed game.
  state_->fingers.clear();
  // The exchange returns the former state, so a second Pause does not tell the game again.
  if (!std::exchange(state_->paused, true)) SetGamePaused(true);
}

// Takes one frame even if the game was not paused.
void Driver::Resume() {
  if (std::exchange(state_->paused, false)) SetGamePaused(false);
  Step();
}

void Driver::Open(const std::string& name) {
  state_->RequireRunning();
  // Checked first, so that a wrong name gives a clear error and does not reach the game.
  if (!Template(name)) throw DriverError("there is no template \"" + name + '"');
  // Splits "Folder/Template" into "Folder" and "Template" for the probe, while Instantiate takes
  // the whole name.
  const size_t slash = name.rfind('/');
  // What the game cannot open just now, before the main scene for one, goes straight onto the canvas.
  if (!state_->probe.open(name.substr(0, slash), name.substr(slash + 1))) {
    const Ref<Canvas> canvas = Scene::FindComponent<Canvas>();
    // Without a canvas in the scene, the template is made with no parent.
    Instantiate(name, canvas ? &canvas->Self() : nullptr);
  }
  Step();
}

// Counted in steps and not by the real clock, so the same script gives the same times on any
// machine.
double Driver::Time() const { return static_cast<double>(state_->frames) / Clock::kStepsPerSecond; }
std::vector<std::string> Driver::Stack() const { return state_->probe.stack(); }
bool Driver::InputAllowed() const { return state_->probe.inputAllowed(); }
GameProbe& Driver::Probe() { return state_->probe; }

std::string Driver::Top() const {
  const std::vector<std::string> stack = Stack();
  return stack.empty() ? "" : stack.back();
}

// Collects first, so clips started since the last frame count as well. The list stays as it is:
// asking twice gives the same answer until TakeHeard empties it.
bool Driver::Heard(std::string_view clip) const {
  state_->Collect();
  return std::ranges::any_of(state_->heard,
                             [&](const std::string& name) { return PathEndsWith(name, clip); });
}

std::vector<std::string> Driver::TakeHeard() {
  state_->Collect();
  return std::exchange(state_->heard, {});
}

bool Driver::HasFaults() const {
  state_->Collect();
  return !state_->faults.empty();
}

std::vector<std::string> Driver::TakeFaults() {
  state_->Collect();
  // Hands the list over and leaves an empty one, so each fault is returned once.
  return std::exchange(state_->faults, {});
}

}  // namespace tovin
