#pragma once

#include "engine/scene/component.h"

namespace tovin {

// The Next button of a finished round, which rises from below the edge and pulses:
//   <object name="panel_Next" is="Games/NextPanel" onClick="OnNextButtonPressed"/>
class NextPanel : public Component {
 public:
  // In seconds from Raise.
  struct Timing {
    float inputLock = 0;
    float riseDelay = 2.5f;
    float riseSeconds = 0.8f;
    float shownY = 15;     // Its anchored y once risen.
    float focusDelay = 1;  // Then it takes the keyboard focus and begins to pulse.
    bool pulsesWithoutRest = false;
    bool standsStill = false;
  };

  void Raise(const Timing& timing);
  void Hide();
  // The bottom corner it comes up in: the right one, unless the game keeps it clear of something there. Takes
  // effect from the next Hide or Raise.
  void SetInLeftCorner(bool left) { inLeftCorner_ = left; }
  Object& NextButton() const { return Self().At("btnFindNext"); }

 private:
  void OnCreate() override;
  Routine nextAnim(Timing timing);
  void PlaceInCorner();

  bool inLeftCorner_ = false;
  // From the template, for the right corner.
  Vec2 anchorMin_, anchorMax_;
  float buttonX_ = 0;
};

}  // namespace tovin
