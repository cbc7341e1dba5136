#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/scene/object.h"
#include "garden/core/garden_types.h"

namespace tovin {

// Where a particle shows at a moment of a toy's routine.
struct MomentParticle {
  Ref<Object> parent;
  const char* name;
  Vec2 position;  // Counted from `anchors` in the parent.
  float delay;
  Vec2 anchors;
};

// The particle of that moment, for the object whose moment it is; none for a status or object without one.
std::optional<MomentParticle> ParticleOfMoment(Status status, const Ref<Object>& object, bool isFirstAnim);

}  // namespace tovin
