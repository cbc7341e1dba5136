#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/skeleton/rig.h"

namespace tovin::rig {

// One picture to draw.
struct Layer {
  int picture = kNone;
  Matrix place;
  float alpha = 1;
  // Null for a part of the rig itself.
  const Prop* prop = nullptr;
  float z = 0;
  float order = 0;

  // Where a picture of this size goes, if its origin is its middle (a prop) or its joint (a part).
  Matrix PlaceOf(Vec2 pictureSize) const;
};

// What the game has taken over of a bone or prop.
struct Override {
  // In the rig's space.
  std::optional<Vec2> position;
  float scale = 1;
};

// Puts a posed rig's bones and props in their places, with the swing of whatever trails behind.
class Figure {
 public:
  explicit Figure(const Rig& rig) : rig_(rig), joints_(rig.bones.size()) {}

  std::map<std::string, Override, std::less<>> overrides;

  // `seconds` is the time since the last call; after a long gap nothing is left swinging.
  void Place(const Pose& pose, float seconds);
  // Back to front.
  const std::vector<Layer>& Layers() const { return layers_; }
  // From a bone's or prop's space to the rig's; nothing for a prop that is not out.
  std::optional<Matrix> Find(std::string_view name) const;

 private:
  // How far a point has fallen behind where it should be.
  struct Spring {
    Vec2 target;
    Vec2 offset;
    Vec2 velocity;

    void Follow(Vec2 newTarget, float seconds);
  };

  struct Joint {
    Matrix place;
    Vec2 facing;
    float z = 0;
    float alpha = 1;
    Spring spring;
  };

  void PlaceBone(int index, const Pose& pose, float seconds);
  void PlaceProp(const PropPose& posed);
  Layer MountOf(const Mount& mount, bool mirrored) const;
  void ApplyOverride(const std::string& name, Matrix& place) const;

  const Rig& rig_;
  std::vector<Joint> joints_;
  std::vector<Layer> props_;
  std::vector<Layer> layers_;
};

}  // namespace tovin::rig
