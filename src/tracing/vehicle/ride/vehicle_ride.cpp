#include "tracing/vehicle/ride/vehicle_ride.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "localisation/ui_language.h"
#include "tracing/vehicle/strokes/dot_guide.h"

namespace tovin {
namespace {

constexpr float kVehicleScale = 1.2f;
constexpr float kMarkersLead = 0.8f;
constexpr float kMarkersExit = 1;
constexpr float kBetweenRides = 1;
constexpr float kTrailerDelay = 0.25f;
constexpr float kHandOverSeconds = 0.5f;
constexpr float kLaterSpacing = 1.15f;
constexpr float kShortestCoupling = 0.3f;
constexpr float kNearTheEnd = 0.8f;
constexpr float kDriven = 0.98f;
// Spelt so in the fun-tracing pack's templates, which older builds have stored.
constexpr const char* kCarSpeedField = "durationForCarMovemnt";

float RestAfterStroke(TraceTheme theme) {
  switch (theme) {
    case TraceTheme::Train: return 0.7f;
    case TraceTheme::Road: return 0.5f;
    case TraceTheme::Plane: return 1.5f;
    default: return 0;
  }
}

float TrailerDistance(float spacing, float vehicleScale) {
  const float distance = vehicleScale >= 1 ? spacing + vehicleScale - 1 : vehicleScale * spacing - 0.1f;
  return std::max(distance, kShortestCoupling);
}

}  // namespace

TOVIN_COMPONENT(VehicleRide);
TOVIN_COMPONENT_FORMERLY(VehicleRide, Path_Movement_Spline);

void VehicleRide::Describe(Schema& schema) {
  schema.Field("startMarker", &VehicleRide::_orangeArrowButtonStart)
      .Field("endMarker", &VehicleRide::_orangeArrowButtonEnd)
      .Field("duration", &VehicleRide::duration)
      .Field(kCarSpeedField, &VehicleRide::durationForCarMovement)
      .Field("trailerSpacing", &VehicleRide::trailerSpacing)
      .Field("numberOfTrailers", &VehicleRide::numberOfTrailers)
      .Field("onBegin", &VehicleRide::onBegin);
}

void VehicleRide::OnCreate() {
  if (!Instance) Instance = this;
  themes_ = ThemeCycle(uiLanguage);
  _currentTheme = themes_.Draw();
}

void VehicleRide::InitAnimation(const LetterPaths& letter, const TrackAndTraceData& look, float multiPlier) {
  StopRide();
  multiPlier_ = multiPlier;
  propScale_ = letter.PropScale();
  for (const StrokePath& stroke : letter.strokes) {
    if (stroke.IsTap()) continue;
    legs_.push_back({Spline(AddAdditionalPointsToTracePoints(stroke.spline.Knots())),
                     PlaceOnStroke(_orangeArrowButtonStart, Self(), stroke.spline, 0, propScale_),
                     PlaceOnStroke(_orangeArrowButtonEnd, Self(), stroke.spline, 1, propScale_)});
  }
  if (look.name == TraceTheme::Plane) trailerSpacing = 0;
  trailer_ = look._secondaryMovingObject;
  convoy_.jointSprite = look._jointSprite;
  convoy_.lead = look._primaryMovingObject.BuildInactive(Self());
  convoy_.lead->name = "Vehicle";
  convoy_.lead->scale = Vec2::All(kVehicleScale * propScale_);
  onBegin();
  Start(&VehicleRide::StartAnimation);
}

void VehicleRide::StopRide() {
  StopRoutines();
  CancelCalls();
  convoy_.DestroyTrailersAndJoints();
  legs_.clear();
  Self().DestroyChildren();
}

Routine VehicleRide::StartAnimation() {
  for (int ride = 1; ride <= minNoOfAnimationPlay; ++ride) {
    if (ride > 1) co_await Seconds(kBetweenRides);
    rideStarted();
    for (const Leg& leg : legs_) co_await RideLeg(leg);
    rideEnded();
  }
  Destroy(convoy_.lead);
}

Routine VehicleRide::RideLeg(Leg leg) {
  const std::vector<Ref<Object>> markers{leg.StartNode, leg.EndNode};
  for (const Ref<Object>& marker : markers) marker->SetActive(true);
  co_await Seconds(kMarkersLead);

  convoy_.spline = leg.spline;
  InitializeTrailersAndJoints();
  UpdateLeadObject(0);
  co_await Drive();

  for (const Convoy::TrailerInfo& wagon : convoy_.trailers)
    tween::Move(wagon.trailerObject, convoy_.lead->anchoredPosition, kHandOverSeconds).Ease(Ease::Linear);
  co_await Seconds(RestAfterStroke(_currentTheme));
  convoy_.DestroyTrailersAndJoints();
  convoy_.lead->SetActive(false);
  for (const Ref<Object>& marker : markers) marker->Get<Animator>()->Play("Exit");
  co_await Seconds(kMarkersExit);
  for (const Ref<Object>& marker : markers) marker->SetActive(false);
}

Routine VehicleRide::Drive() {
  const float length = convoy_.spline.Length();
  const float speed = InLetterUnits(_currentTheme == TraceTheme::Road ? durationForCarMovement : duration);
  const float awayFromStart = _currentTheme == TraceTheme::Train ? 0.3f : 0.2f;
  for (float progress = 0; progress < kDriven;) {
    co_await NextFrame();
    const float before = std::exchange(progress, std::min(1.f, progress + speed * Clock::kStep / length));
    UpdateLeadObject(progress);
    if (before <= awayFromStart && progress > awayFromStart) leftTheStart();
    if (before <= kNearTheEnd && progress > kNearTheEnd) nearsTheEnd();
  }
}

void VehicleRide::UpdateLeadObject(float progress) {
  if (!convoy_.lead) return;
  convoy_.PlaceAt(progress * convoy_.spline.Length());
  convoy_.lead->SetActive(true);
}

void VehicleRide::InitializeTrailersAndJoints() {
  const float spacing = std::exchange(trailerSpacing, kLaterSpacing);
  if (!trailer_) return;
  for (int place = 1; place <= numberOfTrailers; ++place) {
    const float distance = TrailerDistance(spacing * place, kVehicleScale * multiPlier_);
    convoy_.AddTrailer(trailer_, InLetterUnits(distance) * propScale_);
  }
  convoy_.ShowTrailers(false);
  CallAfter(kTrailerDelay, [this] { convoy_.ShowTrailers(true); });
}

float VehicleRide::InLetterUnits(float length) const {
  return length * kReferenceSize.y / Camera::kWorldHeight / multiPlier_;
}

}  // namespace tovin
