#include "tracing/vehicle/ride/convoy.h"

#include "engine/render/image.h"

namespace tovin {

void Convoy::AddTrailer(const Template& trailer, float distanceOffset) {
  const Ref<Object> front = trailers.empty() ? lead : trailers.back().trailerObject;
  const Ref<Object> made = trailer.InstantiateAs("trailer", lead->Parent());
  if (!made) return;
  made->scale = lead->scale;
  made->SetSiblingIndex(front->SiblingIndex());
  Object& joint = Object::Create("Joint", lead->Parent());
  joint.SetSiblingIndex(made->SiblingIndex());
  joint.Add<Image>();
  trailers.push_back({made, joint, distanceOffset});
}

void Convoy::DestroyTrailersAndJoints() {
  for (const TrailerInfo& trailer : std::exchange(trailers, {})) {
    Destroy(trailer.trailerObject);
    Destroy(trailer.jointObject);
  }
}

void Convoy::ShowTrailers(bool show) {
  for (const TrailerInfo& trailer : trailers) {
    trailer.trailerObject->SetActive(show);
    trailer.jointObject->SetActive(show);
  }
}

void Convoy::PlaceAt(float distance) {
  const float length = spline.Length();
  if (length <= 0) return;
  Put(*lead, distance);
  for (const TrailerInfo& trailer : trailers) {
    const float behind = distance - trailer.distanceOffset;
    Put(*trailer.trailerObject, loop ? behind - length * std::floor(behind / length) : behind);
  }
  UpdateJoints();
}

void Convoy::Put(Object& object, float distance) const {
  const float progress = distance / spline.Length();
  object.anchoredPosition = spline.Position(progress);
  object.rotation = spline.Tangent(progress).Angle() + rotationOffset;
}

void Convoy::UpdateJoints() {
  Ref<Object> front = lead;
  for (const TrailerInfo& trailer : trailers) {
    const Vec2 span = trailer.trailerObject->anchoredPosition - front->anchoredPosition;
    Object& joint = *trailer.jointObject;
    joint.Get<Image>()->sprite = jointSprite;
    joint.anchoredPosition = front->anchoredPosition + span / 2 + jointOffset;
    joint.rotation = span.Angle() + jointRotationOffset;
    joint.sizeDelta =
        Vec2(span.Length(), jointSprite ? jointSprite.Size().y * lead->scale.y : 0) * jointScale;
    front = trailer.trailerObject;
  }
}

}  // namespace tovin
