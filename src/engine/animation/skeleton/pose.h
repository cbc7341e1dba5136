// How far each bone is from rest at one moment, and which props are out.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace tovin::rig {

struct Prop;

// The channels from kScaleX on multiply; the others add.
enum Channel { kX, kY, kTurn, kYaw, kPitch, kZ, kScaleX, kScaleY, kAlpha, kChannelCount };

constexpr bool Multiplies(int channel) { return channel >= kScaleX; }
constexpr float AtRest(int channel) { return Multiplies(channel) ? 1 : 0; }

struct Offsets {
  std::array<float, kChannelCount> values{0, 0, 0, 0, 0, 0, 1, 1, 1};
  // Which of the bone's drawings shows; 0 is the one at rest.
  int variant = 0;

  float& operator[](int channel) { return values[channel]; }
  float operator[](int channel) const { return values[channel]; }
  bool operator==(const Offsets&) const = default;
};

struct PropPose {
  const Prop* prop = nullptr;
  bool mirrored = false;
  Offsets offsets;

  bool operator==(const PropPose&) const = default;
};

struct Pose {
  std::vector<Offsets> bones;
  std::vector<PropPose> props;

  void Rest(size_t boneCount);
  bool operator==(const Pose&) const = default;
};

// Takes `pose` back towards `from`: wholly when `progress` is 0, not at all when it is 1. A prop that only
// one of them has grows or shrinks.
void BlendFrom(const Pose& from, float progress, Pose& pose);

}  // namespace tovin::rig
