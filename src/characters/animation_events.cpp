/*
 * Registers the component and the handler name by which a template's animation events reach it.
 */
#include "characters/animation_events.h"

#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(AnimationEventManager);

void AnimationEventManager::Describe(Schema& schema) {
  schema.Handler("OnHitAnimationEvent", &AnimationEventManager::OnHitAnimationEvent);
}

}  // namespace tovin
