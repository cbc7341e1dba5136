/*
 * Picks a number and draws the fill and handle from it. The range and rounding are applied again
 * at each read, so Value() follows later changes to min, max or wholeNumbers.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kKeySteps = 10;

}  // namespace

TOVIN_COMPONENT(Slider);

void Slider::Describe(Schema& schema) {
  TrackControl::Describe(schema);
  schema.Field("min", &Slider::min)
      .Field("max", &Slider::max)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("fill", &Slider::fill)
      .Field("value", &Slider::value_);
}

void Slider::SetValue(float value) {
  const float before = Value();
  SetValueQuietly(value);
  if (value_ != before) onChange(value_);
}

void Slider::SetValueQuietly(float value) {
  value_ = Allowed(value);
  ShowValue();
}

float Slider::Allowed(float value) const {
  // Rounding comes before the limits, which therefore win: with max 2.5, a value of 2.6 becomes 3
  // and then 2.5.
  return std::max(min, std::min(max, wholeNumbers ? std::round(value) : value));
}

void Slider::Nudge(int steps) { SetValue(Value() + steps * (wholeNumbers ? 1 : (max - min) / kKeySteps)); }

void Slider::ShowValue() {
  // An empty range shows as 0 instead of dividing by zero.
  const float fraction = max > min ? (Value() - min) / (max - min) : 0;
  if (fill) Span(*fill, 0, fraction);
  if (handle) Span(*handle, fraction, fraction);
}

}  // namespace tovin
