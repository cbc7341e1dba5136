/*
 * Ties an object to a bone of a skeleton, either moving the object with the bone or pinning the
 * bone to the object, as `mode` says whenever OnLateFrame runs.
 */
#include "engine/animation/skeleton/bone_follower.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(BoneFollower);

void BoneFollower::Describe(Schema& schema) {
  schema.Field("skeleton", &BoneFollower::skeleton)
      .Field("bone", &BoneFollower::bone)
      .Field("offset", &BoneFollower::offset)
      .Field("turns", &BoneFollower::turns)
      .Field("scales", &BoneFollower::scales)
      .Choice("mode", &BoneFollower::mode, {"follow", "override"});
}

void BoneFollower::OnLateFrame() {
  if (!skeleton) skeleton = Self().GetInParents<Skeleton>();
  if (!skeleton) return;
  if (mode == Mode::Override) {
    skeleton->PinBone(bone, Self().WorldPosition());
    holdsBone_ = true;
  } else {
    // A bone still pinned by override mode would otherwise be followed to where this object had
    // put it.
    LetGo();
    Follow();
  }
}

void BoneFollower::Follow() {
  const std::optional<Matrix> toWorld = skeleton->BoneToWorld(bone);
  // A missing or flattened bone gives no direction to follow. With `scales` the object vanishes,
  // otherwise it stays as it was.
  if (!toWorld || toWorld->Determinant() == 0) {
    if (scales) Self().scale = {};
    return;
  }
  Self().SetWorldPosition(toWorld->Point(offset));
  const Ref<Object> parent = Self().Parent();
  // By the y axis, which a mirrored bone shares with its opposite.
  const Vec2 up = parent ? parent->WorldMatrix().Inverse().Vector(toWorld->yAxis) : toWorld->yAxis;
  if (turns) Self().rotation = (-up.Perpendicular()).Angle();
  if (!scales) return;
  // A length has no sign, so a parent's mirroring is read from its determinant and undone on x.
  const bool mirrored = parent && parent->WorldMatrix().Determinant() < 0;
  Self().scale = Vec2(mirrored ? -1 : 1, 1) * (up.Length() * skeleton->unit);
}

void BoneFollower::LetGo() {
  if (holdsBone_ && skeleton) skeleton->UnpinBone(bone);
  holdsBone_ = false;
}

}  // namespace tovin
