#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/random.h"

namespace tovin {

class Driver;

// A seeded toddler who taps, scribbles, uses several fingers and presses back.
class Monkey {
 public:
  Monkey(Driver& driver, std::uint32_t seed) : driver_(driver), random_(~seed) {}

  // Throws DriverError on a fault, when the game is stuck or has quit, and on getting past the gate.
  void Play(float minutes);
  // Every screen that has been on top, in the order first seen.
  const std::vector<std::string>& Visited() const { return visited_; }

 private:
  void Act();
  void TapAControl();
  void DragAControl();
  void Scribble(int fingers);
  void Hammer();
  void Tap(Vec2 point);
  bool MayTouch(Vec2 point) const;
  Vec2 AnyControl();
  Vec2 Anywhere();
  // From its own sequence, so that the game's random numbers are left alone.
  float Between(float low, float high) { return random_.Range(low, high); }
  void Watch();

  Driver& driver_;
  RandomStream random_;
  std::vector<std::string> visited_;
  double lastFreeAt_ = 0;
  std::string trouble_;
};

}  // namespace tovin
