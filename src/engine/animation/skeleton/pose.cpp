#include "engine/animation/skeleton/pose.h"

#include <algorithm>

#include "engine/animation/skeleton/clip.h"

namespace tovin::rig {
namespace {

// A bone this far from where it was has been put there on purpose, such as off the screen for an entrance.
constexpr float kLeap = 250;
// More than any joint bends, so it is a somersault that must not be unwound.
constexpr float kSpinDegrees = 270;

void Blend(Offsets from, float progress, Offsets& to) {
  if (Distance({from[kX], from[kY]}, {to[kX], to[kY]}) > kLeap) return;
  const float turned = from[kTurn] - to[kTurn];
  if (std::abs(turned) > kSpinDegrees) from[kTurn] = to[kTurn] + std::remainder(turned, 360.f);
  for (int channel = 0; channel < kChannelCount; ++channel) {
    if (channel != kZ) to[channel] = Lerp(from[channel], to[channel], progress);
  }
}

const PropPose* FindSame(const std::vector<PropPose>& props, const PropPose& wanted) {
  const auto found = std::ranges::find_if(props, [&](const PropPose& other) {
    return other.prop->name == wanted.prop->name && other.prop->picture == wanted.prop->picture &&
           other.prop->on == wanted.prop->on && other.mirrored == wanted.mirrored;
  });
  return found == props.end() ? nullptr : &*found;
}

void Scale(Offsets& offsets, float factor) {
  offsets[kScaleX] *= factor;
  offsets[kScaleY] *= factor;
}

}  // namespace

void Pose::Rest(size_t boneCount) {
  bones.assign(boneCount, {});
  props.clear();
}

void BlendFrom(const Pose& from, float progress, Pose& pose) {
  for (size_t i = 0; i < pose.bones.size(); ++i) Blend(from.bones[i], progress, pose.bones[i]);
  for (PropPose& prop : pose.props) {
    if (const PropPose* before = FindSame(from.props, prop)) {
      Blend(before->offsets, progress, prop.offsets);
    } else {
      Scale(prop.offsets, progress);
    }
  }
  for (const PropPose& prop : from.props) {
    if (!FindSame(pose.props, prop)) Scale(pose.props.emplace_back(prop).offsets, 1 - progress);
  }
}

}  // namespace tovin::rig
