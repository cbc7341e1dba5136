/*
 * Turns anchors, pivot and size into rectangles and matrices, and solves them backwards to keep an
 * object in place under a new parent. World values are worked out up the parent chain at each
 * call.
 */
#include "engine/scene/component.h"

namespace tovin {

// With a parent 200 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20, the width is 200 * 0.5 +
// 20 = 120; a pivot of 0.5 puts the left edge at -60.
Rect Object::RectIn(const Rect& parent) const {
  const Vec2 size = parent.size * (anchorMax - anchorMin) + sizeDelta;
  return {-(size * pivot), size};
}

Vec2 Object::PositionIn(const Rect& parent) const {
  return parent.At(anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition;
}

Matrix Object::MatrixIn(const Rect& parent) const {
  // Seen head-on, a tilt about one axis only shortens the other.
  const Vec2 shortening = tilt == Vec2() ? Vec2(1, 1) : Vec2(Direction(tilt.y).x, Direction(tilt.x).x);
  return Matrix::Of(PositionIn(parent), rotation, scale * shortening);
}

Matrix Object::WorldMatrix() const {
  return parent_ ? parent_->WorldMatrix() * MatrixIn(ParentRect()) : Matrix();
}

void Object::KeepPlacement(Vec2 worldPosition, Vec2 size, const Matrix& oldParentToNew) {
  SetSize(size);
  SetWorldPosition(worldPosition);
  if (!std::isnormal(oldParentToNew.Determinant())) return;  // Under a collapsed parent any scale will do.
  const Matrix turned = oldParentToNew * Matrix::Of({}, rotation);
  // A negative determinant means mirrored axes. The flip goes into the x scale and is taken out of
  // the x axis before its angle is read.
  const float mirror = turned.Determinant() < 0 ? -1 : 1;
  scale = scale * Vec2(turned.xAxis.Length() * mirror, turned.yAxis.Length());
  rotation = (turned.xAxis * mirror).Angle();
}

}  // namespace tovin
