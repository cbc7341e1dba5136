#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tovin {

class Skeleton;

// Keeps its object on a bone or prop of a skeleton, or the bone on its object.
//   <object name="Cap"><BoneFollower bone="hat" turns="true"/><Image .../></object>
class BoneFollower : public Component {
 public:
  enum class Mode { Follow, Override };

  static void Describe(Schema& schema);

  // By default the nearest one on this object or above it.
  Ref<Skeleton> skeleton;
  std::string bone;
  // Along the bone's own axes, in the skeleton's local units.
  Vec2 offset;
  // Takes the bone's angle as well as its place.
  bool turns = false;
  // Takes its size too, in the rig's units and never mirrored; no size at all while there is no such prop.
  bool scales = false;
  // In templates: "follow", "override".
  Mode mode = Mode::Follow;

 private:
  void OnLateFrame() override;
  void OnDeactivate() override { LetGo(); }
  void Follow();
  void LetGo();

  bool holdsBone_ = false;
};

}  // namespace tovin
