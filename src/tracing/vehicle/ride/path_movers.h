// Free-standing movers for scenery. Places and lengths are in the space of the moved objects' parent.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "tracing/vehicle/ride/convoy.h"

namespace tovin {

// Drives its object, with trailers, along a spline over and over.
class SplineMover : public Component {
 public:
  static void Describe(Schema& schema);

  void SetNumberOfTrailers(int count);
  void SetTrailerSpacing(float spacing);
  void SetJointSprite(Sprite sprite) { jointSprite = sprite; }
  void SetJointOffset(Vec2 offset) { jointOffset = offset; }
  void SetJointScale(Vec2 scale) { jointScale = scale; }
  void SetDuration(float speed);
  void RestartMovement();
  void UpdateLeadObject(float progress);

  std::vector<Vec2> splinePath;
  float duration = 5;  // A speed, in units a second.
  bool loop = true;
  float rotationOffset = 0;
  bool flipSpriteInstead = false;  // Mirrors the trailers while the lead is going left.
  Template trailerPrefab;
  int numberOfTrailers = 1;
  float trailerSpacing = 1;
  Sprite jointSprite;
  Vec2 jointOffset;
  Vec2 jointScale{1, 1};
  float jointRotationOffset = 0;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override { convoy_.DestroyTrailersAndJoints(); }
  void Rebuild();

  Convoy convoy_;
  float currentDistance = 0;
};

// Moves an object from point to point, and draws others after it.
class PathFollower : public Component {
 public:
  static void Describe(Schema& schema);

  void PausePath() { currentTween.Pause(); }
  void ResumePath() { currentTween.Play(); }
  void StopPath();

  std::vector<Ref<Object>> pathPoints;
  float movementDuration = 5;
  bool isLooped = true;
  Ease easeType = Ease::Linear;
  Ref<Object> _MainObjToMove;
  std::vector<Ref<Object>> targetToFollow;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void Turn();

  std::vector<Vec2> pathPositions;
  std::vector<float> followDistance;
  Tween currentTween;
};

// Keeps a chain of points behind an object, one step at a call.
class TrailingChain : public Component {
 public:
  static void Describe(Schema& schema);

  void StartAnimation();

  std::vector<Vec2> _pathPoints;
  float targetDist = 0;
  float smoothSpeed = 0;  // A smoothing time, in seconds.
  Ref<Object> targetDir;
  std::vector<Vec2> segmentPoses;

 private:
  void OnActivate() override;

  std::vector<Vec2> segmentV;
};

}  // namespace tovin
