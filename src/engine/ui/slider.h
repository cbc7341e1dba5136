#pragma once

#include "engine/ui/track_control.h"

namespace tovin {

// Picks a number from a range. The fill (give it anchor="fill") covers its parent up to the value.
//   <Slider fill="Fill" handle="Knob" max="10" wholeNumbers="true" onChange="OnVolume"/>
class Slider : public TrackControl {
 public:
  float min = 0;
  float max = 1;
  bool wholeNumbers = false;
  Ref<Object> fill;

  static void Describe(Schema& schema);

  float Value() const { return Allowed(value_); }
  void SetValue(float value);
  void SetValueQuietly(float value);

 private:
  float Allowed(float value) const;
  void DragTo(float fraction) override { SetValue(Lerp(min, max, fraction)); }
  void Nudge(int steps) override;
  void ShowValue() override;

  float value_ = 0;
};

}  // namespace tovin
