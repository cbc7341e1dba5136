/*
 * Turns presses, drags and key steps into one value from 0 to 1, and places the handle from it.
 */
#include "engine/ui/scroll/scrollbar.h"

#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kKeyStep = 0.1f;

}  // namespace

TOVIN_COMPONENT(Scrollbar);

void Scrollbar::Describe(Schema& schema) {
  TrackControl::Describe(schema);
  schema.Field("size", &Scrollbar::size).Field("value", &Scrollbar::value_);
}

void Scrollbar::SetValue(float value) {
  if (std::exchange(value_, Clamp01(value)) == Clamp01(value)) return;
  ShowValue();
  onChange(value_);
}

void Scrollbar::Grab(float fraction) {
  grip_ = fraction - HandleStart();
  // A press off the handle takes it by the middle: with size 0.2 and value 0, a press at 0.5 gives
  // grip 0.1, so DragTo yields 0.4 / 0.8 = 0.5.
  if (grip_ < 0 || grip_ > size) grip_ = size / 2;
}

void Scrollbar::DragTo(float fraction) {
  // At full size the handle has no travel, and 1 - size would divide by zero.
  if (size < 1) SetValue((fraction - grip_) / (1 - size));
}

void Scrollbar::Nudge(int steps) { SetValue(value_ + steps * kKeyStep); }

void Scrollbar::ShowValue() {
  if (handle) Span(*handle, HandleStart(), HandleStart() + size);
}

}  // namespace tovin
