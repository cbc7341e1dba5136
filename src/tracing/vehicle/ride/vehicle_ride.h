#pragma once

#include <vector>

#include "engine/scene/signal.h"
#include "tracing/vehicle/ride/convoy.h"
#include "tracing/vehicle/strokes/stroke_path.h"
#include "tracing/vehicle/themes.h"

namespace tovin {

// Chooses each letter's theme, and drives its vehicle over the finished letter, twice. Its object's space is
// the letter's, and the vehicle and the markers are its children.
class VehicleRide : public Component {
 public:
  static inline Ref<VehicleRide> Instance;

  TraceTheme _currentTheme = TraceTheme::Road;
  Signal<> onBegin;  // Once a letter.
  Event<> rideStarted;
  Event<> rideEnded;
  // On each stroke, for the markers: the vehicle has left the start, and it nears the end.
  Event<> leftTheStart;
  Event<> nearsTheEnd;

  static void Describe(Schema& schema);

  // `multiPlier` is what the letter is shown at.
  void InitAnimation(const LetterPaths& letter, const TrackAndTraceData& look, float multiPlier);
  bool IsRiding() const { return static_cast<bool>(convoy_.lead); }
  // Puts the vehicle that far along the stroke that is being driven, from 0 to 1.
  void UpdateLeadObject(float progress);
  // Ends the rides at once, and removes all that belongs to them.
  void StopRide();
  // Draws the next letter's theme.
  void OnNextButtonClick() { _currentTheme = themes_.Draw(); }

 private:
  // A stroke as it is driven, from a little before its start to a little past its end.
  struct Leg {
    Spline spline;
    Ref<Object> StartNode;
    Ref<Object> EndNode;
  };

  void OnCreate() override;
  void OnFrame() override { convoy_.UpdateJoints(); }
  Routine StartAnimation();
  Routine RideLeg(Leg leg);
  Routine Drive();
  void InitializeTrailersAndJoints();
  // From world units at the reference size to the letter's.
  float InLetterUnits(float length) const;

  Template _orangeArrowButtonStart;
  Template _orangeArrowButtonEnd;
  float duration = 2;  // These two are speeds, in world units a second.
  float durationForCarMovement = 2.5f;
  float trailerSpacing = 1.4f;
  int numberOfTrailers = 1;
  int minNoOfAnimationPlay = 2;

  ThemeCycle themes_;
  Convoy convoy_;
  Template trailer_;
  std::vector<Leg> legs_;
  float multiPlier_ = 1;
  float propScale_ = 1;
};

}  // namespace tovin
