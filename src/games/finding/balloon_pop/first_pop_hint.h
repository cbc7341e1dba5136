#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

// For a child who has never popped a balloon: holds them all still and points at the right one. It goes
// beside the BalloonLauncher.
class FirstPopHint : public Component {
 public:
  static constexpr ChildValue<int> kHasPopped{"IsBalloonPopMode", 0, "1 once she has popped a balloon."};
  Event<> shown;

  // Switches it on if the active child needs it.
  void Offer();
  bool IsOn() const { return isShowHelp; }
  // The first balloon it is given is the one it will point at.
  void Watch(Object& balloon);
  void RemoveHand() { Destroy(ClickHint); }
  // A pop has arrived: the child has understood, for good.
  void Finish();

 private:
  Routine showHandHelp();

  bool isShowHelp = false;
  Ref<Object> HelpShowBalloonObj;
  Ref<Object> ClickHint;
};

}  // namespace tovin
