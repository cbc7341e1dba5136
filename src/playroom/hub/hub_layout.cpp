// How the lion's room is laid out by screen class, and its mirrored layout.
#include <utility>

#include "app/display/resolution_detector.h"
#include "engine/scene/schema.h"
#include "playroom/hub/tovin_room_animations.h"

namespace tovin {
namespace {

// The lamp's distance from the room's middle, and its size, on tall windows and on the others.
constexpr float kTallLampX = 264;
constexpr float kLampX = 281;
constexpr float kTallLampScale = 0.8f;
constexpr Vec2 kTallPhotos = {50, -40};
constexpr Vec2 kTallPhotosMirrored = {-20, -40};
constexpr Vec2 kPhotos = {20, -40};

// The photo frames hang in a top corner and the bookcase stands at the opposite side.
constexpr Vec2 kTopLeft = {0, 1};
constexpr Vec2 kTopRight = {1, 1};
constexpr Vec2 kMiddleLeft = {0, 0.5f};
constexpr Vec2 kMiddleRight = {1, 0.5f};
constexpr Vec2 kFramesOnLeft = {20, -40};
constexpr Vec2 kFramesOnRight = {-20, -40};
constexpr Vec2 kShelfOnLeft = {35, -40};
constexpr Vec2 kShelfOnRight = {-35, -40};

}  // namespace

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

void TovinRoomAnimations::SwitchPosition() {
  if (!Lamp || !LeftSidePhotoFrames || !BookShelf) return;
  const float lampX = Lamp->anchoredPosition.x;
  if (lampX < 0) {
    SetAnchorAndPivot(LeftSidePhotoFrames, kTopLeft, kFramesOnLeft);
    SetAnchorAndPivot(BookShelf, kMiddleRight, kShelfOnRight);
  } else {
    SetAnchorAndPivot(LeftSidePhotoFrames, kTopRight, kFramesOnRight);
    SetAnchorAndPivot(BookShelf, kMiddleLeft, kShelfOnLeft);
  }
  MirrorPosition(Frame1, Frame3);
  if (BookShelf->ChildCount() >= 2) MirrorPosition(&BookShelf->Child(0), &BookShelf->Child(1));
  Lamp->anchoredPosition.x = -lampX;
}

void TovinRoomAnimations::SetScalePosAccordingToResolution() {
  const bool tall = IsTallClass(ResolutionDetector::screenType);
  const float side = SidesSwapped() ? -1 : 1;
  if (LampTovinRoom) {
    const float scale = tall ? kTallLampScale : 1;
    LampTovinRoom->scale = {scale, scale};
    LampTovinRoom->anchoredPosition.x = side * (tall ? kTallLampX : kLampX);
  }
  if (LeftSidePhotoPanel) {
    LeftSidePhotoPanel->anchoredPosition = !tall            ? kPhotos
                                           : SidesSwapped() ? kTallPhotosMirrored
                                                            : kTallPhotos;
  }
}

void TovinRoomAnimations::SetAnchorAndPivot(Ref<Object> ObjectRectTransform, Vec2 Pivot, Vec2 Position) {
  if (!ObjectRectTransform) return;
  ObjectRectTransform->anchorMin = ObjectRectTransform->anchorMax = ObjectRectTransform->pivot = Pivot;
  ObjectRectTransform->anchoredPosition = Position;
}

void TovinRoomAnimations::MirrorPosition(Ref<Object> Object1, Ref<Object> Object2) {
  if (!Object1 || !Object2) return;
  std::swap(Object1->anchoredPosition.x, Object2->anchoredPosition.x);
}

}  // namespace tovin
