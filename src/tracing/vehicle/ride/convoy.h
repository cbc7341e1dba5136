#pragma once

#include <vector>

#include "engine/animation/spline.h"
#include "engine/render/sprite.h"
#include "engine/scene/templates.h"

namespace tovin {

// A leading object with the trailers and joints that follow it along a spline. All are siblings, and the
// spline is in their parent's space.
class Convoy {
 public:
  struct TrailerInfo {
    Ref<Object> trailerObject;
    Ref<Object> jointObject;  // Links it to the object in front.
    float distanceOffset = 0;
  };

  Ref<Object> lead;
  std::vector<TrailerInfo> trailers;
  Spline spline;
  bool loop = false;  // Trailers wrap round the spline's end; otherwise they wait at its start.
  float rotationOffset = 0;
  Sprite jointSprite;  // Its x axis is stretched from one object to the next.
  Vec2 jointOffset;
  Vec2 jointScale{1, 1};
  float jointRotationOffset = 0;

  // It keeps `distanceOffset` behind the lead.
  void AddTrailer(const Template& trailer, float distanceOffset);
  void DestroyTrailersAndJoints();
  void ShowTrailers(bool show);

  // Puts the lead `distance` along the spline, and the rest behind it.
  void PlaceAt(float distance);
  void UpdateJoints();

 private:
  void Put(Object& object, float distance) const;
};

}  // namespace tovin
