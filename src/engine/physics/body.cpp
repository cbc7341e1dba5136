/*
 * Gives Body its template fields and ties it to the physics world, which it joins on activation
 * and leaves on deactivation; the simulation itself runs there.
 */
#include "engine/physics/body.h"

#include "engine/physics/world.h"
#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(Body);
void Body::Describe(Schema& schema) {
  schema.Choice("kind", &Body::kind, {"static", "kinematic", "dynamic"})
      .Field("gravityScale", &Body::gravityScale)
      .Field("fixedRotation", &Body::fixedRotation)
      .Field("velocity", &Body::velocity);
}

void Body::OnActivate() { physics::Enlist(*this); }
void Body::OnDeactivate() { physics::Withdraw(*this); }

}  // namespace tovin
