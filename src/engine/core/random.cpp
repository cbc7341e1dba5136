/*
 * Generates repeatable random numbers and holds the run's shared stream, which begins each run
 * with seed 0 until seeded.
 */
#include "engine/core/random.h"

#include "engine/core/run.h"

namespace tovin {

// The SplitMix64 generator.
uint64_t RandomStream::Next() {
  uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
  return mixed ^ mixed >> 31;
}

float RandomStream::Value() {
  constexpr int kFloatBits = 24;
  // A float holds 24 bits exactly, so the largest result stays below 1 instead of rounding up to
  // it.
  return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int RandomStream::Range(int first, int end) {
  if (end <= first) return first;
  return static_cast<int>(first + static_cast<int64_t>(Next() % (static_cast<int64_t>(end) - first)));
}

RandomStream& Random::Stream() {
  static RandomStream& stream = PerRun<RandomStream>();
  return stream;
}

}  // namespace tovin
