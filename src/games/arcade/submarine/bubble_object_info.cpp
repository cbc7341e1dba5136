/*
 * Flies a bubble to its target by storing the start point and blending from it towards the
 * target's current position on each tween step.
 */
#include "games/arcade/submarine/bubble_object_info.h"

#include <algorithm>

#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(BubbleObjectInfo);

void BubbleObjectInfo::Describe(Schema& schema) {
  schema.Field("currentLetter", &BubbleObjectInfo::currentLetter)
      .Field("isText", &BubbleObjectInfo::isText)
      .Field("isCorrect", &BubbleObjectInfo::isCorrect)
      .Field("audioName", &BubbleObjectInfo::audioName);
}

Tween BubbleObjectInfo::MoveObject(Ref<Object> target) {
  // Every step measures from this point, so it is taken before the tween begins.
  StartPos = Self().WorldPosition();
  return tween::Value(this, 0.f, 1.f, kFlightSeconds, [this, target](float value) {
    // If the target is gone, the bubble stays where it is.
    if (target) updatepos(value, *target);
  });
}

void BubbleObjectInfo::updatepos(float value, const Object& target) {
  const Vec2 to = target.WorldPosition();
  // From (0, 0) to a target now at (4, 2), value 0.5 gives (2, 1).
  Self().SetWorldPosition(StartPos + (to - StartPos) * std::clamp(value, 0.f, 1.f));
}

}  // namespace tovin
