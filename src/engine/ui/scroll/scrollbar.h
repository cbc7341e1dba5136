#pragma once

#include "engine/ui/track_control.h"

namespace tovin {

// Shows and sets a scroll view's position. The handle (give it anchor="fill") covers `size` of its parent.
//   <Scrollbar handle="Handle" direction="up"/>
class Scrollbar : public TrackControl {
 public:
  float size = 0.2f;  // A scroll view keeps it at the share of its content that is in view.

  static void Describe(Schema& schema);

  // From 0 to 1. Setting it scrolls the view.
  float Value() const { return value_; }
  void SetValue(float value);

 private:
  void Grab(float fraction) override;
  void DragTo(float fraction) override;
  void Nudge(int steps) override;
  void ShowValue() override;
  float HandleStart() const { return value_ * (1 - size); }

  float value_ = 0;
  float grip_ = 0;  // From the handle's start to the finger.
};

}  // namespace tovin
