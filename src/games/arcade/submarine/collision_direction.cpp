/*
 * Turns a vector's heading, or the offset between two colliders' centres, into one of four sides,
 * and a NaN heading into None.
 */
#include "games/arcade/submarine/collision_direction.h"

#include <cmath>
#include <numbers>

#include "engine/physics/collider.h"

namespace tovin {
namespace {

constexpr float kSameCentre = 0.00001f;

}  // namespace

CollisionDirection NormalToDirection(Vec2 normal) {
  float degrees = std::atan2(normal.y, normal.x) * 180 / std::numbers::pi_v<float>;
  if (std::isnan(degrees)) return CollisionDirection::None;
  // atan2 gives -180 to 180, so negative headings are shifted: -90 becomes 270 and falls through
  // to Bottom. -45 becomes 315, which is not above 315 and is Bottom too.
  if (degrees < 0) degrees += 360;
  if (degrees > 315 || degrees <= 45) return CollisionDirection::Right;
  if (degrees <= 135) return CollisionDirection::Top;
  if (degrees <= 225) return CollisionDirection::Left;
  return CollisionDirection::Bottom;
}

CollisionDirection DirectionBetween(const Collider& from, const Collider& to) {
  const Vec2 offset = to.Bounds().Centre() - from.Bounds().Centre();
  const float distance = offset.Length();
  // Avoids a division by nearly zero; the zero vector has heading 0.
  return NormalToDirection(distance > kSameCentre ? offset / distance : Vec2());
}

}  // namespace tovin
