// A garden character for tests of the activities alone: a component on an object that holds its skeleton,
// with the four walks on the same object. It records what the activities ask of it.
#pragma once

#include <vector>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/physics/collider.h"
#include "garden/core/garden_types.h"
#include "garden/core/garden_walks.h"

namespace tovin {

// Answers the activities from plain public fields: a test sets them beforehand, the activities
// change them through the setters, and the test reads them afterwards. A setter does nothing
// beyond its own field, so switching rays or drag permission here has no effect on the object
// itself. Walk requests are passed on to real walk components, which receive this same character.
// The three events are owned here and handed out by reference, so listeners and the test that
// raises them meet on one object.
class StandInCharacter : public Component, public ICharacter {
 public:
  CharacterName name = CharacterName::Tovin;
  Status status = Status::Idle;
  bool switchAnimation = false;
  bool idleAnim = false;
  bool canDrag = true;
  bool raysOn = true;
  int timerRestarts = 0;

  // Looked up afresh at each call, so the rig may be added to the object after this component.
  Ref<Skeleton> CharacterSkeleton() const override { return Self().GetInChildren<Skeleton>(); }
  Ref<Object> CharRectTransform() const override { return Self(); }
  Ref<Object> CharacterTransform() const override { return Self(); }
  Ref<BoxCollider> CharacterCollider() const override { return Self().Get<BoxCollider>(); }
  Status CurrentStatus() const override { return status; }
  void SetCurrentStatus(Status now) override { status = now; }
  float LastActivityTime() const override { return 0; }
  float WalkingStartTime() const override { return 0; }
  // Leaves the status field alone; a status that is no walk, such as Idle, gets null from Walk and
  // is ignored.
  void CheckCharacterCurrentStatus(Status walk) override {
    if (GardenWalkActivity* activity = Walk(walk)) activity->EnterState(*this);
  }
  // Counts the restarts and moves no clock: LastActivityTime stays 0 however often this is called.
  void UpdateCharacterTimeStatus() override { ++timerRestarts; }
  void SetRayCastStatus(bool on) override { raysOn = on; }
  bool SwitchAnimationBool() const override { return switchAnimation; }
  void SetSwitchAnimationBool(bool on) override { switchAnimation = on; }
  bool CharacterIdleAnimBool() const override { return idleAnim; }
  void SetCharacterIdleAnimBool(bool on) override { idleAnim = on; }
  Event<const CharacterEventArgs&>& CharacterTriggerStatus() override { return trigger_; }
  Event<Ref<Object>>& SetCharacterBeginDragStatus() override { return beginDrag_; }
  Event<>& SetCharacterEndDragStatus() override { return endDrag_; }
  bool IsCharacterCanDrag() const override { return canDrag; }
  void SetIsCharacterCanDrag(bool can) override { canDrag = can; }
  // Stays false even after a test raises the begin-drag event; a pick-up shows only through that
  // event and the status.
  bool IsCharacterDragging() const override { return false; }
  CharacterName characterName() const override { return name; }
  const Life& CharacterLife() const override { return GetLife(); }

  // The walk that a walk status names, on this object.
  GardenWalkActivity* Walk(Status walk) const {
    switch (walk) {
      case Status::IdleWalkingLeft: return Self().Get<IdleWalkingLeftActivity>().Get();
      case Status::IdleWalkingRight: return Self().Get<IdleWalkingRightActivity>().Get();
      case Status::HappyIdleWalkingLeft: return Self().Get<HappyIdleWalkingLeftActivity>().Get();
      case Status::HappyIdleWalkingRight: return Self().Get<HappyIdleWalkingRightActivity>().Get();
      default: return nullptr;
    }
  }

 private:
  // Walk looks the four walks up on this object, so they are added here, before a test can ask for
  // one.
  void OnCreate() override {
    Self().Add<IdleWalkingLeftActivity>();
    Self().Add<IdleWalkingRightActivity>();
    Self().Add<HappyIdleWalkingLeftActivity>();
    Self().Add<HappyIdleWalkingRightActivity>();
  }

  Event<const CharacterEventArgs&> trigger_;
  Event<Ref<Object>> beginDrag_;
  Event<> endDrag_;
};

}  // namespace tovin
