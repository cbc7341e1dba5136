#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace tovin {

class SpawnParticleControl;

// The balloons on the stand through one ride: the first pops by itself, the child pops the rest or, once
// she leaves them for 10 s, they pop by themselves; when the last is gone the rider jumps off, and 10 s
// later the set grows back. Its routines, and the particle of the set's return, are the garden effects'.
class BalloonCycle {
 public:
  // The template's parts of the stand, read as they are at each moment.
  struct Parts {
    // Pops by itself when a ride starts; not among `balloons`.
    const Ref<Object>& firstPop;
    // Each has an Image, a Button and a child "RelaseImage"; its parent is its rope.
    const std::vector<Ref<Object>>& balloons;
    const Ref<Object>& stand;  // Has a box collider; the riding character is its child.
    const Ref<Object>& set;    // The whole set of ropes and balloons.
    const float& hideDelay;    // From the rider's jump to the set's going.
  };

  BalloonCycle(SpawnParticleControl& host, Parts parts) : host_(host), parts_(parts) {}
  BalloonCycle(const BalloonCycle&) = delete;
  BalloonCycle& operator=(const BalloonCycle&) = delete;

  // A ride begins.
  void BeginRide();
  // The child tapped that balloon.
  void OnTapped(Ref<Object> balloon);
  // The ride waits: pops what is left once no balloon has popped for 10 s.
  void PopIfLeftAlone();
  // The rider was picked up: pops what is left at once.
  void PopTheRest();
  // Grows the set back 10 s after the ride; only the first request of a cycle counts.
  Routine GrowBack();

  // The last balloon has gone and the rider has been told.
  bool Ended() const { return ended_; }
  // The balloons not yet popped in this ride.
  const std::vector<Ref<Object>>& StillUp() const { return up_; }
  int PoppedCount() const { return static_cast<int>(hiddenFaces_.size()); }
  // The pop particles of this cycle, and the one that showed last.
  const std::vector<Ref<Object>>& PopParticles() const { return popParticles_; }
  Ref<Object> LastPopParticle() const { return lastPopParticle_; }
  // Ropes emptied in this cycle; the ride keeps waiting while fewer than six are.
  int RopeCount = 0;

 private:
  void PopFirst();
  void MakeTappable();
  Routine Pop(Ref<Object> balloon);
  void ShowPopParticle(const Ref<Object>& balloon);
  Routine CheckRope(Ref<Object> rope);
  void TellTheRider() const;
  void StartPoppingTheRest();
  Routine PopOneAfterAnother();
  void StampPop();
  bool IsPopped(const Ref<Object>& balloon) const;

  SpawnParticleControl& host_;
  Parts parts_;
  std::vector<Ref<Object>> popParticles_;
  Ref<Object> lastPopParticle_;
  std::vector<Ref<Object>> up_;            // Still up in this cycle.
  std::vector<Ref<Object>> emptiedRopes_;  // In this cycle.
  std::vector<Ref<Object>> hiddenFaces_;   // The "RelaseImage" of each balloon popped in this cycle.
  float lastPopTime_ = 0;
  int ride_ = 0;  // Counts the rides, so that a new one outdates the last one's calls.
  bool growBackDue_ = false;
  bool poppingTheRest_ = true;  // So that nothing pops before the first ride.
  int pops_ = 1;                // The first three pops make a particle each; later pops reuse them.
  bool ended_ = false;
};

}  // namespace tovin
