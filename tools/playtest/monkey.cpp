#include "playtest/monkey.h"

#include <algorithm>

#include "platform/device.h"
#include "playtest/driver.h"
#include "wiring/probe.h"

namespace tovin {
namespace {

constexpr float kStuckSeconds = 30;

}  // namespace

void Monkey::Play(float minutes) {
  const double end = driver_.Time() + minutes * 60;
  lastFreeAt_ = driver_.Time();
  trouble_.clear();
  driver_.OnEachFrame([this] { Watch(); });
  while (driver_.Time() < end && trouble_.empty()) {
    Act();
    // Now and then the child just watches, which is when hints and idle routines come.
    driver_.Wait(Between(0, 1) < 0.02f ? Between(4, 15) : Between(0.05f, 0.8f));
  }
  driver_.OnEachFrame({});
  if (!trouble_.empty()) throw DriverError(trouble_);
}

void Monkey::Act() {
  const float choice = Between(0, 100);
  if (choice < 42) return TapAControl();
  if (choice < 56) return Tap(Anywhere());
  if (choice < 70) return DragAControl();
  if (choice < 82) return Scribble(1);
  if (choice < 90) return Scribble(Between(2, 5));
  if (choice < 96) return Hammer();
  driver_.PressKey("Escape");
  if (choice < 98) return;
  driver_.Wait(Between(0.1f, 1));
  driver_.PressKey("Escape");
}

void Monkey::TapAControl() { Tap(AnyControl()); }

void Monkey::DragAControl() {
  const Vec2 from = AnyControl();
  const Vec2 to = Between(0, 1) < 0.5f ? AnyControl() : Anywhere();
  if (MayTouch(from)) driver_.Drag(from, to, Between(0.1f, 1));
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
  const Vec2 corner = driver_.WindowSize() - Vec2(1, 1);
  for (int moves = Between(0, 70); moves > 0 && !down.empty(); --moves) {
    Finger& finger = down[moves % down.size()];
    finger.heading += Between(-35, 35);
    finger.at += Direction(finger.heading) * Between(2, 28);
    finger.at = {std::clamp(finger.at.x, 0.f, corner.x), std::clamp(finger.at.y, 0.f, corner.y)};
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

bool Monkey::MayTouch(Vec2 point) const {
  const std::string path = '/' + driver_.PathAt(point) + '/';
  return std::ranges::none_of(driver_.Probe().neverTap, [&](const std::string& forbidden) {
    return path.find('/' + forbidden + '/') != path.npos;
  });
}

Vec2 Monkey::AnyControl() {
  std::vector<Sighting> controls = driver_.Tree();
  std::erase_if(controls, [](const Sighting& seen) { return !seen.tappable; });
  if (controls.empty()) return Anywhere();
  const Rect rect = controls[static_cast<size_t>(Between(0, controls.size())) % controls.size()].rect;
  return rect.At({Between(0.3f, 0.7f), Between(0.3f, 0.7f)});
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
  } else if (driver_.Time() - lastFreeAt_ > kStuckSeconds) {
    trouble_ = top.empty() ? "stuck with no screen" : "stuck on \"" + top + "\" with input not allowed";
  }
}

}  // namespace tovin
