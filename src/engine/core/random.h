#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/fault.h"

namespace tovin {

// A small generator whose sequence depends on nothing but its seed.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state_(seed) {}

  uint64_t Next();
  // From 0 up to, but not including, 1.
  float Value();
  // `end` is excluded; an empty range gives `first`.
  int Range(int first, int end);
  float Range(float low, float high) { return low + (high - low) * Value(); }

 private:
  uint64_t state_;
};

// The game's own stream: one seed replays a run exactly.
class Random {
 public:
  static void Seed(uint64_t seed) { Stream() = RandomStream(seed); }
  static RandomStream& Stream();

  static float Value() { return Stream().Value(); }
  static int Range(int first, int end) { return Stream().Range(first, end); }
  static float Range(float low, float high) { return Stream().Range(low, high); }
  static int Index(size_t count) { return Range(0, static_cast<int>(count)); }
  static bool CoinToss() { return Range(0, 10) % 2 == 0; }

  template <class List>
  static auto Pick(const List& list) {
    if (std::empty(list)) throw Fault("random pick from an empty list");
    return *std::next(std::begin(list), Index(std::size(list)));
  }

  template <class List>
  static void Shuffle(List& list) {
    for (size_t left = std::size(list); left > 1; --left) std::swap(list[left - 1], list[Index(left)]);
  }
};

}  // namespace tovin
