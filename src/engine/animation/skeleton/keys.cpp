/*
 * Works out the value of a curve at one moment: a cubic between the two keys around it, with
 * slopes taken from the neighbouring keys, plus the waves. Nothing is kept between calls, so times
 * may be asked for in whatever order.
 */
#include "engine/animation/skeleton/keys.h"

#include <algorithm>

#include "engine/core/geometry.h"

namespace tovin::rig {
namespace {

constexpr float kWaveFadeSeconds = 0.12f;

float Slope(const Key& a, const Key& b) { return (b.value - a.value) / (b.time - a.time); }

// Flat at the ends and wherever the curve turns back.
float SmoothSlope(const std::vector<Key>& keys, size_t i) {
  if (i == 0 || i + 1 == keys.size()) return 0;
  const float before = Slope(keys[i - 1], keys[i]);
  const float after = Slope(keys[i], keys[i + 1]);
  // This mean leans to the gentler side, which keeps the curve within its keys: slopes 10 and 30
  // give 15.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float CurveAt(const std::vector<Key>& keys, float time) {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const size_t i = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin() - 1;
  const Key& a = keys[i];
  const Key& b = keys[i + 1];
  const float seconds = b.time - a.time;
  const float t = (time - a.time) / seconds;
  if (a.sharp && b.sharp) return Lerp(a.value, b.value, t);

  const float rise = b.value - a.value;
  float leaving = SmoothSlope(keys, i) * seconds;
  float arriving = SmoothSlope(keys, i + 1) * seconds;
  // With one corner, this choice cancels the cubic term, so the stretch is a parabola that keeps
  // the smooth end's slope.
  if (a.sharp) leaving = 2 * rise - arriving;
  if (b.sharp) arriving = 2 * rise - leaving;
  return a.value +
         t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

float WaveAt(const Wave& wave, float time) {
  const float strength = Clamp01(std::min(time - wave.span.from, wave.span.to - time) / kWaveFadeSeconds);
  // A wave without a start has minus infinity there, so its periods count from 0.
  const float periods = (time - std::max(wave.span.from, 0.f)) / wave.period + wave.phase;
  return strength * wave.height *
         (wave.bounces ? std::abs(std::sin(kPi * periods)) : std::sin(2 * kPi * periods));
}

}  // namespace

float Keys::At(float time) const {
  float value = CurveAt(keys, time);
  for (const Wave& wave : waves) value += WaveAt(wave, time);
  return value;
}

}  // namespace tovin::rig
