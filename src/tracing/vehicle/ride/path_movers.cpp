#include "tracing/vehicle/ride/path_movers.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kClosestTrailers = 0.1f;
constexpr float kPathTurn = 130;
constexpr float kShortestSmoothing = 0.0001f;

// One frame of a critically damped spring.
Vec2 SmoothStep(Vec2 from, Vec2 to, Vec2& velocity, float smoothingSeconds) {
  const float stiffness = 2 / std::max(smoothingSeconds, kShortestSmoothing);
  const float decay = std::exp(-stiffness * Clock::kStep);
  const Vec2 drift = (velocity + (from - to) * stiffness) * Clock::kStep;
  velocity = (velocity - drift * stiffness) * decay;
  return to + (from - to + drift) * decay;
}

}  // namespace

// One of the scenery's movers, which share the header's rule for places and lengths.
TOVIN_COMPONENT(SplineMover);
TOVIN_COMPONENT_FORMERLY(SplineMover, SplineMovement);

void SplineMover::Describe(Schema& schema) {
  schema.Field("splinePath", &SplineMover::splinePath)
      .Field("duration", &SplineMover::duration)
      .Field("loop", &SplineMover::loop)
      .Field("rotationOffset", &SplineMover::rotationOffset)
      .Field("flipSpriteInstead", &SplineMover::flipSpriteInstead)
      .Field("trailerPrefab", &SplineMover::trailerPrefab)
      .Field("numberOfTrailers", &SplineMover::numberOfTrailers)
      .Field("trailerSpacing", &SplineMover::trailerSpacing)
      .Field("jointSprite", &SplineMover::jointSprite)
      .Field("jointOffset", &SplineMover::jointOffset)
      .Field("jointScale", &SplineMover::jointScale)
      .Field("jointRotationOffset", &SplineMover::jointRotationOffset)
      .Handler("SetNumberOfTrailers", &SplineMover::SetNumberOfTrailers)
      .Handler("SetTrailerSpacing", &SplineMover::SetTrailerSpacing)
      .Handler("SetJointSprite", &SplineMover::SetJointSprite)
      .Handler("SetJointOffset", &SplineMover::SetJointOffset)
      .Handler("SetJointScale", &SplineMover::SetJointScale)
      .Handler("UpdateLeadObject", &SplineMover::UpdateLeadObject)
      .Handler("SetDuration", &SplineMover::SetDuration)
      .Handler("RestartMovement", &SplineMover::RestartMovement);
}

void SplineMover::OnFirstFrame() {
  convoy_.lead = Self();
  convoy_.spline = Spline(splinePath);
  Rebuild();
  trailerSpacing *= Self().scale.x;
}

void SplineMover::OnFrame() {
  const float length = convoy_.spline.Length();
  if (length > 0) UpdateLeadObject(std::fmod(currentDistance + duration * Clock::kStep, length) / length);
}

void SplineMover::UpdateLeadObject(float progress) {
  convoy_.loop = loop;
  convoy_.rotationOffset = rotationOffset;
  convoy_.jointSprite = jointSprite;
  convoy_.jointOffset = jointOffset;
  convoy_.jointScale = jointScale;
  convoy_.jointRotationOffset = jointRotationOffset;
  currentDistance = progress * convoy_.spline.Length();
  convoy_.PlaceAt(currentDistance);
  if (!flipSpriteInstead) return;
  const bool isMovingLeft = convoy_.spline.Tangent(progress).x < 0;
  for (const Convoy::TrailerInfo& trailer : convoy_.trailers)
    trailer.trailerObject->scale.x = isMovingLeft ? -Self().scale.x : Self().scale.x;
}

void SplineMover::Rebuild() {
  convoy_.DestroyTrailersAndJoints();
  if (!trailerPrefab || convoy_.spline.Length() <= 0) return;
  for (int place = 1; place <= numberOfTrailers; ++place)
    convoy_.AddTrailer(trailerPrefab, trailerSpacing * place);
  UpdateLeadObject(currentDistance / convoy_.spline.Length());
}

void SplineMover::SetNumberOfTrailers(int count) {
  numberOfTrailers = std::max(0, count);
  Rebuild();
}

void SplineMover::SetTrailerSpacing(float spacing) {
  trailerSpacing = std::max(spacing, kClosestTrailers);
  int place = 0;
  for (Convoy::TrailerInfo& trailer : convoy_.trailers) trailer.distanceOffset = trailerSpacing * ++place;
}

void SplineMover::SetDuration(float speed) {
  if (speed > 0) duration = speed;
}

void SplineMover::RestartMovement() {
  SetEnabled(true);
  Rebuild();
}

// One of the scenery's movers, which share the header's rule for places and lengths.
TOVIN_COMPONENT(PathFollower);

void PathFollower::Describe(Schema& schema) {
  schema.Field("pathPoints", &PathFollower::pathPoints)
      .Field("movementDuration", &PathFollower::movementDuration)
      .Field("isLooped", &PathFollower::isLooped)
      .Field("easeType", &PathFollower::easeType)
      .Field("moved", &PathFollower::_MainObjToMove)
      .Field("targetToFollow", &PathFollower::targetToFollow)
      .Handler("PausePath", &PathFollower::PausePath)
      .Handler("ResumePath", &PathFollower::ResumePath)
      .Handler("StopPath", &PathFollower::StopPath);
}

void PathFollower::OnFirstFrame() {
  const Object& space = *_MainObjToMove->Parent();
  for (const Ref<Object>& point : pathPoints) pathPositions.push_back(space.ToLocal(point->WorldPosition()));
  for (const Ref<Object>& follower : targetToFollow)
    followDistance.push_back(Distance(follower->LocalPosition(), _MainObjToMove->LocalPosition()));
  if (pathPositions.empty()) return;
  currentTween = tween::Path(_MainObjToMove, pathPositions, movementDuration, tween::Space::Local)
                     .Ease(easeType)
                     .Loops(isLooped ? Tween::kForever : 1)
                     .OnUpdate(this, &PathFollower::Turn);
}

// By where it stands from the first point, not by its heading.
void PathFollower::Turn() {
  _MainObjToMove->rotation = kPathTurn + (pathPositions.front() - _MainObjToMove->LocalPosition()).Angle();
}

void PathFollower::OnFrame() {
  for (size_t i = 0; i < followDistance.size(); ++i) {
    const Ref<Object>& follower = targetToFollow[i];
    const Vec2 away = (follower->LocalPosition() - _MainObjToMove->LocalPosition()).Normalised();
    tween::Kill(follower);
    tween::MoveLocal(follower, follower->LocalPosition() - away * followDistance[i], movementDuration / 2)
        .Ease(easeType);
  }
}

void PathFollower::StopPath() {
  currentTween.Kill();
  if (!pathPositions.empty()) _MainObjToMove->SetLocalPosition(pathPositions.front());
}

// One of the scenery's movers, which share the header's rule for places and lengths.
TOVIN_COMPONENT(TrailingChain);

void TrailingChain::Describe(Schema& schema) {
  schema.Field("pathPoints", &TrailingChain::_pathPoints)
      .Field("targetDist", &TrailingChain::targetDist)
      .Field("smoothSpeed", &TrailingChain::smoothSpeed)
      .Field("targetDir", &TrailingChain::targetDir)
      .Handler("StartAnimation", &TrailingChain::StartAnimation);
}

void TrailingChain::OnActivate() {
  segmentPoses = _pathPoints;
  segmentV.assign(_pathPoints.size(), Vec2());
}

void TrailingChain::StartAnimation() {
  if (segmentPoses.empty()) return;
  segmentPoses.front() = targetDir->LocalPosition();
  for (size_t i = 1; i < segmentPoses.size(); ++i) {
    const Vec2 place =
        segmentPoses[i - 1] + (segmentPoses[i] - segmentPoses[i - 1]).Normalised() * targetDist;
    segmentPoses[i] = SmoothStep(segmentPoses[i], place, segmentV[i], smoothSpeed);
  }
}

}  // namespace tovin
