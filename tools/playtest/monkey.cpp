#include "playtest/monkey.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "platform/device.h"
#include "playtest/driver.h"
#include "wiring/probe.h"

namespace tovin {
namespace {

constexpr float kStuckSeconds = 30;
// The most screens on the stack that any place in the game needs: the grown-ups' pages with a popup and its
// question over the home screen. Leaving a screen goes back to the one below it; a deeper stack means that
// a way out made a new screen instead.
constexpr size_t kDeepestStack = 5;
// Where there is something to carry, the share of the child's goes that carry it, and the share of its
// presses of the back key that still come: it is taken up with the things and seldom thinks of leaving.
constexpr float kCarryingPercent = 55;
constexpr float kBackWhileCarrying = 0.2f;
constexpr float kFlingShare = 0.3f;
constexpr float kShortestFling = 150, kLongestFling = 450;  // Pixels.
// Anything bigger, as a screen's backdrop, is where things are put down, not a thing to put them on.
constexpr float kLargestThing = 0.5f;  // Of the window's area.
// With a keyboard the child presses keys on this share of its goes, a few at a time.
constexpr float kKeysPercent = 45;
constexpr int kMostKeysAtOnce = 6;
// Return and Space press the framed control; the rest move the frame.
constexpr const char* kPressKeys[] = {"Return", "Space"};
constexpr const char* kMoveKeys[] = {"Left", "Right", "Up", "Down", "Tab"};

Vec2 Within(Vec2 point, Vec2 window) {
  return {std::clamp(point.x, 0.f, window.x - 1), std::clamp(point.y, 0.f, window.y - 1)};
}

int FramesOf(float seconds) {
  return std::max(1, static_cast<int>(std::lround(seconds * Clock::kStepsPerSecond)));
}

}  // namespace

void Monkey::Play(float minutes, std::function<void()> observer) {
  const double end = driver_.Time() + minutes * 60;
  lastFreeAt_ = driver_.Time();
  trouble_.clear();
  observer_ = std::move(observer);
  driver_.OnEachFrame([this] { Watch(); });
  while (driver_.Time() < end && trouble_.empty()) {
    Act();
    // Now and then the child just watches, which is when hints and idle routines come.
    driver_.Wait(Between(0, 1) < 0.02f ? Between(4, 15) : Between(0.05f, 0.8f));
  }
  driver_.OnEachFrame({});
  observer_ = {};
  if (!trouble_.empty()) throw DriverError(trouble_);
}

void Monkey::Act() {
  if (driver_.options.keyboard && Between(0, 100) < kKeysPercent) return PressKeys();
  const std::vector<Sighting> seen = driver_.Tree();
  const bool thingsToCarry = std::ranges::any_of(seen, &Sighting::draggable);
  if (thingsToCarry && Between(0, 100) < kCarryingPercent) return Carry(seen);
  const float choice = Between(0, 100);
  if (choice < 42) return TapAControl();
  if (choice < 56) return Tap(Anywhere());
  if (choice < 70) return DragAControl();
  if (choice < 82) return Scribble(1);
  if (choice < 90) return Scribble(Between(2, 5));
  if (choice < 96) return Hammer();
  if (thingsToCarry && Between(0, 1) > kBackWhileCarrying) return;
  driver_.PressKey("Escape");
  if (choice < 98) return;
  driver_.Wait(Between(0.1f, 1));
  driver_.PressKey("Escape");
}

void Monkey::TapAControl() { Tap(AnyControl()); }

void Monkey::PressKeys() {
  for (int keys = Between(1, kMostKeysAtOnce + 1); keys > 0; --keys) {
    const bool press = Between(0, 1) < 0.35f;
    if (press && !Forbidden(driver_.SelectedPath())) {
      driver_.PressKey(kPressKeys[AnyIndex(std::size(kPressKeys))]);
    } else {
      driver_.PressKey(kMoveKeys[AnyIndex(std::size(kMoveKeys))]);
    }
    driver_.Wait(Between(0.05f, 0.6f));
  }
}

void Monkey::DragAControl() {
  const Vec2 from = AnyControl();
  const Vec2 to = Between(0, 1) < 0.5f ? AnyControl() : Anywhere();
  if (MayTouch(from)) driver_.Drag(from, to, Between(0.1f, 1));
}

// Picks up something that can be carried, and puts it on something else, takes it to the screen's side to
// see what comes, lets it go anywhere, or flings it.
void Monkey::Carry(const std::vector<Sighting>& seen) {
  std::vector<Rect> holds;
  for (const Sighting& thing : seen) {
    if (thing.draggable) holds.push_back(thing.rect);
  }
  const Rect hold = holds[AnyIndex(holds.size())];
  const Vec2 from = hold.At({Between(0.3f, 0.7f), Between(0.3f, 0.7f)});
  if (!MayTouch(from)) return;
  if (Between(0, 1) < kFlingShare) return Fling(from);
  const float where = Between(0, 1);
  if (where < 0.65f) return CarryOnto(from, AnyThing(seen), Between(0.2f, 1.2f));
  if (where < 0.85f) {
    const Vec2 side = {Between(0, 1) < 0.5f ? 2.f : driver_.WindowSize().x - 2, from.y};
    return CarryOnto(from, side, Between(1, 5));
  }
  CarryOnto(from, Anywhere(), Between(0.1f, 0.6f));
}

// Slowly, and held still there a moment before letting go.
void Monkey::CarryOnto(Vec2 from, Vec2 to, float linger) {
  driver_.Down(from);
  const int frames = FramesOf(Between(0.5f, 2.5f));
  for (int frame = 1; frame <= frames; ++frame)
    driver_.Move(Lerp(from, to, static_cast<float>(frame) / frames));
  driver_.Wait(linger);
  driver_.Up();
}

void Monkey::Fling(Vec2 from) {
  const Vec2 to = from + Direction(Between(0, 360)) * Between(kShortestFling, kLongestFling);
  driver_.Drag(from, Within(to, driver_.WindowSize()), Between(0.04f, 0.15f));
}

void Monkey::Scribble(int fingers) {
  struct Finger {
    int id;
    Vec2 at;
    float heading;
  };
  std::vector<Finger> down;
  for (int id = 0; id < fingers; ++id) {
    const Vec2 at = Between(0, 1) < 0.5f ? AnyControl() : Anywhere();
    if (!MayTouch(at)) continue;
    driver_.Down(at, id);
    down.push_back({id, at, Between(0, 360)});
  }
  for (int moves = Between(0, 70); moves > 0 && !down.empty(); --moves) {
    Finger& finger = down[moves % down.size()];
    finger.heading += Between(-35, 35);
    finger.at += Direction(finger.heading) * Between(2, 28);
    finger.at = Within(finger.at, driver_.WindowSize());
    driver_.Move(finger.at, finger.id);
  }
  if (Between(0, 1) < 0.5f) std::ranges::reverse(down);
  for (const Finger& finger : down) driver_.Up(finger.id);
}

void Monkey::Hammer() {
  const Vec2 point = AnyControl();
  for (int taps = Between(2, 7); taps > 0; --taps) {
    Tap(point);
    driver_.Wait(Between(0, 0.15f));
  }
}

void Monkey::Tap(Vec2 point) {
  if (MayTouch(point)) driver_.Tap(point);
}

bool Monkey::MayTouch(Vec2 point) const { return !Forbidden(driver_.PathAt(point)); }

bool Monkey::Forbidden(const std::string& path) const {
  const std::string within = '/' + path + '/';
  return std::ranges::any_of(driver_.Probe().neverTap, [&](const std::string& forbidden) {
    return within.find('/' + forbidden + '/') != within.npos;
  });
}

Vec2 Monkey::AnyControl() {
  std::vector<Sighting> controls = driver_.Tree();
  std::erase_if(controls, [](const Sighting& seen) { return !seen.tappable; });
  if (controls.empty()) return Anywhere();
  const Rect rect = controls[AnyIndex(controls.size())].rect;
  return rect.At({Between(0.3f, 0.7f), Between(0.3f, 0.7f)});
}

Vec2 Monkey::AnyThing(const std::vector<Sighting>& seen) {
  const Rect window = {{}, driver_.WindowSize()};
  std::vector<Rect> things;
  for (const Sighting& thing : seen) {
    const bool pictured = !thing.picture.empty() || !thing.animation.empty();
    const float area = std::abs(thing.rect.size.x * thing.rect.size.y);
    if (pictured && window.Contains(thing.rect.Centre()) &&
        area < kLargestThing * window.size.x * window.size.y) {
      things.push_back(thing.rect);
    }
  }
  if (things.empty()) return Anywhere();
  return things[AnyIndex(things.size())].Centre();
}

Vec2 Monkey::Anywhere() { return driver_.WindowSize() * Vec2{Between(0, 1), Between(0, 1)}; }

void Monkey::Watch() {
  if (!trouble_.empty()) return;
  const std::string top = driver_.Top();
  if (!top.empty() && std::ranges::count(visited_, top) == 0) visited_.push_back(top);
  if (!top.empty() && driver_.InputAllowed()) lastFreeAt_ = driver_.Time();

  if (driver_.HasFaults()) {
    trouble_ = "a fault occurred on \"" + top + '"';
  } else if (const std::string gated = driver_.Probe().gateBreach(); !gated.empty()) {
    trouble_ = "reached \"" + gated + "\" without answering the gate";
  } else if (Device::Current().QuitRequested()) {
    trouble_ = "the game quit";
  } else if (const std::vector<std::string> stack = driver_.Stack(); stack.size() > kDeepestStack) {
    trouble_ = "the screen stack grew " + std::to_string(stack.size()) + " deep: " + Join(stack, ", ");
  } else if (driver_.Time() - lastFreeAt_ > kStuckSeconds) {
    trouble_ = top.empty() ? "stuck with no screen" : "stuck on \"" + top + "\" with input not allowed";
  }
  if (observer_) observer_();
}

}  // namespace tovin
