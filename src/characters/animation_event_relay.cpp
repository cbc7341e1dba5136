#include "characters/animation_event_relay.h"

#include "engine/core/run.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

Event<const std::string&>& fired = PerRun<Event<const std::string&>>();

}  // namespace

TOVIN_COMPONENT(AnimationEventRelay);
// The name in the video pack as devices keep it.
TOVIN_COMPONENT_FORMERLY(AnimationEventRelay, AnimationEventManager);

Event<const std::string&>& AnimationEventRelay::Fired() { return fired; }

void AnimationEventRelay::Describe(Schema& schema) {
  schema.Handler("OnHitAnimationEvent", &AnimationEventRelay::OnHitAnimationEvent);
}

}  // namespace tovin
