// The submarine's trigger area: what it meets on the sea.
#pragma once

#include "engine/physics/collider.h"
#include "games/arcade/submarine/collision_direction.h"

namespace tovin {

// Bubbles it touches, which it hands to the game, the markers that bring the next stretch of sea, and the
// poles that stop it.
class SubmarineContactDetector : public Component, public ContactHandler {
 private:
  void OnTriggerEnter(const Contact& contact) override;
  void OnTriggerStay(const Contact& contact) override;
  void OnTriggerExit(const Contact& contact) override;
};

// A second watch on the poles, which keeps its own flag and the side of the last one touched.
class PoleSideDetector : public Component, public ContactHandler {
 public:
  bool isSubColliderTriggering = false;
  CollisionDirection side = CollisionDirection::None;

 private:
  void OnTriggerStay(const Contact& contact) override;
  void OnTriggerExit(const Contact& contact) override;
};

}  // namespace tovin
