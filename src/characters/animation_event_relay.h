#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tovin {

// Passes the events of a frame animation on to whichever screens are listening.
//   <AnimationEventRelay/>   <event at="0.4" call="OnHitAnimationEvent" text="Open"/>
class AnimationEventRelay : public Component {
 public:
  // Raised with each event's name. Every listener gets every name, and ignores those it does not know.
  static Event<const std::string&>& Fired();

  static void Describe(Schema& schema);

  void OnHitAnimationEvent(const std::string& name) { Fired()(name); }
};

}  // namespace tovin
