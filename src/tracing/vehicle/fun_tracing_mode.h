#pragma once

#include <string>
#include <vector>

#include "tracing/common/traced_letters.h"
#include "tracing/common/tracing_button_bar.h"
#include "tracing/vehicle/themes.h"

namespace tovin {

class ExtraPoints;
class VehicleRide;
class StrokeTracer;
class TrackLayer;
class VehicleLion;

// Vehicle tracing: the child traces a letter as a road, a railway, a stream or a line of cloud, and a vehicle
// then rides it. This is the screen's flow from letter to letter; a StrokeTracer takes the strokes,
// VehicleRide the ride, and VehicleLion the company.
class FunTracingMode : public Component, public TracingScreen {
 public:
  static inline Ref<FunTracingMode> Instance;

  std::string LetterChar;       // By its load name. Its opener gives the first.
  float loadingSeconds = 0.5f;  // For a letter to spring up and settle.

  static void Describe(Schema& schema);

  void OnBtnNext() override;
  void OnBtnRetry() override;
  void OnBtnPrev() override;
  void OnBtnClose() override;
  // Presses Next on the child's behalf, without the click.
  void AutoNext();

  // What a finished letter earns; the template binds both to the start of its rides.
  void animationDone();

  StrokeTracer& Tracer() const { return *tracer_; }

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  // Only one of these runs at a time, through ChangeLetter.
  Routine OnFirstLetter();
  Routine NextBtnExecution();
  Routine OnNext();
  Routine OnRetry();
  void ChangeLetter(Routine change);

  Routine StartLoading();
  Routine EnableOnNext();
  void PutLetterSound();
  void LetterComplete();
  void EnableButtons();
  Routine TracingComplete(std::string letter);
  void StopLetter();
  void CrossFadeToTheme();
  const TrackAndTraceData& GetTrackdata() const;
  const ThemeSpecificData& GetCurrentThemeData() const;

  std::vector<TrackAndTraceData> _TrackData;
  std::vector<ThemeSpecificData> _themeSpecificDragData;
  Ref<ExtraPoints> FunTracingSO;
  Ref<Object> stage_;
  Ref<Object> NewRoot;
  Ref<StrokeTracer> tracer_;
  Ref<TrackLayer> track_;
  Ref<VehicleRide> ride_;
  Ref<VehicleLion> lion_;

  LetterWalk walk_;
  RoutineHandle change_;
  Ref<Object> backdrop_;
  float scale = 1;
  bool isLoaded_ = false;  // False when the letter's files could not be used.
  bool isAutoBtn_Audio = false;
  bool hasRabbit_ = false;
};

}  // namespace tovin
