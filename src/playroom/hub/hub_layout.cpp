// How the lion's room is laid out by screen class, and its mirrored layout.
#include "engine/scene/schema.h"
#include "playroom/hub/tovin_room_animations.h"

namespace tovin {

void TovinRoomAnimations::DescribeLayout(Schema& schema) {
  using Hub = TovinRoomAnimations;
  schema.Field("LeftSidePhotoFrames", &Hub::LeftSidePhotoFrames)
      .Field("Lamp", &Hub::Lamp)
      .Field("BookShelf", &Hub::BookShelf)
      .Field("Frame1", &Hub::Frame1)
      .Field("Frame3", &Hub::Frame3)
      .Field("LampTovinRoom", &Hub::LampTovinRoom)
      .Field("LeftSidePhotoPanel", &Hub::LeftSidePhotoPanel);
}

void TovinRoomAnimations::SwitchPosition() {}
void TovinRoomAnimations::SetScalePosAccrodingToResolution() {}
void TovinRoomAnimations::SetAnchorAndPivot(Ref<Object> /*ObjectRectTransform*/, Vec2 /*Pivot*/,
                                            Vec2 /*Position*/) {}
void TovinRoomAnimations::MirrorPosition(Ref<Object> /*Object1*/, Ref<Object> /*Object2*/) {}

}  // namespace tovin
