#include "characters/animation_event_relay.h"

#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(AnimationEventRelay);
// The name in the video pack as devices keep it.
TOVIN_COMPONENT_FORMERLY(AnimationEventRelay, AnimationEventManager);

void AnimationEventRelay::Describe(Schema& schema) {
  schema.Handler("OnHitAnimationEvent", &AnimationEventRelay::OnHitAnimationEvent);
}

}  // namespace tovin
