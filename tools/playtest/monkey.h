#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/random.h"

namespace tovin {

class Driver;

struct Sighting;

// A seeded toddler who taps, scribbles, uses several fingers, carries what can be carried and presses back;
// with a keyboard, also the arrows, Tab, Return and Space.
class Monkey {
 public:
  Monkey(Driver& driver, std::uint32_t seed) : driver_(driver), random_(~seed) {}

  // Throws DriverError on a fault, when the game is stuck or has quit, and on getting past the gate. The
  // observer, if any, is called after every frame of the play.
  void Play(float minutes, std::function<void()> observer = {});
  // Every screen that has been on top, in the order first seen.
  const std::vector<std::string>& Visited() const { return visited_; }

 private:
  void Act();
  void TapAControl();
  // With a keyboard: moves the frame from control to control and presses what it frames.
  void PressKeys();
  void DragAControl();
  void Carry(const std::vector<Sighting>& seen);
  void CarryOnto(Vec2 from, Vec2 to, float linger);
  void Fling(Vec2 from);
  void Scribble(int fingers);
  void Hammer();
  void Tap(Vec2 point);
  bool MayTouch(Vec2 point) const;
  // Within what the monkey must leave alone.
  bool Forbidden(const std::string& path) const;
  Vec2 AnyControl();
  Vec2 AnyThing(const std::vector<Sighting>& seen);
  Vec2 Anywhere();
  // From its own sequence, so that the game's random numbers are left alone.
  float Between(float low, float high) { return random_.Range(low, high); }
  size_t AnyIndex(size_t count) { return static_cast<size_t>(Between(0, count)) % count; }
  void Watch();

  Driver& driver_;
  RandomStream random_;
  std::vector<std::string> visited_;
  double lastFreeAt_ = 0;
  std::string trouble_;
  std::function<void()> observer_;
};

}  // namespace tovin
