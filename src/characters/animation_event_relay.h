#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tovin {

// Passes the events of a frame animation on to whichever screens are listening.
//   <AnimationEventRelay/>   <event at="0.4" call="OnHitAnimationEvent" text="Open"/>
class AnimationEventRelay : public Component {
 public:
  // Every listener gets every name, and ignores those it does not know.
  static inline auto& OnAnimationEventFire = PerRun<Event<const std::string&>>();

  static void Describe(Schema& schema);

  void OnHitAnimationEvent(const std::string& name) { OnAnimationEventFire(name); }
};

}  // namespace tovin
