#pragma once

#include <string>

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "garden/core/garden_state_info.h"
#include "garden/toys/scooter_ride.h"

namespace tovin {

class Skeleton;

// The scooter: a copy of it, with the character on board, is pinned to the garden's viewport while the
// garden runs past underneath for the ride time; then the character jumps off, the copy goes in a puff and
// the real scooter is back. Input, scrolling and the back button are off for the whole ride.
//
// Unlike the other toys it never sets the character's performing flag, and giving the character back does
// not free it: it takes no one else until the ride time is over and the copy is gone.
class ScooterActivity : public GardenStateInfo {
 public:
  static void Describe(Schema& schema);

  void EnterState(ICharacter& character) override;
  void ExitState() override;

  void ScooterActivityFun();
  Routine MoveContent();
  Routine DestroyScooter(Ref<Object> TempScooter);
  void ResetScooterActivity();

  // Whether the ride time of the last ride is over (the scooter being free again is a separate matter).
  bool RideTimeOver() const { return rideTimeOver_; }

  CharacterRef _character;
  Ref<Object> _scooter;
  Curve curve;
  std::string Scooter_Name_Idle, Scooter_Name_Idle_EB, Scooter_Name_Paddle;
  float _scooterAnimDuration = scooter_ride::kRideSeconds;
  float durationScooter = scooter_ride::kCurveTimeScale;
  int thisActivitiesCanvasSortingOrder = scooter_ride::kOrderWithoutCanvas;
  Ref<Object> TempScooter;
  Vec2 _scooterPosition;
  float Diff = 0;
  float _travelDistance = scooter_ride::kTravelDistance;

 protected:
  void OnCreate() override;
  void OnDeactivate() override;

 private:
  void TovinEvent_Complete_CallBack(const std::string& animation);
  void TovinAnimation_Interrupt_Callback(const std::string& animation);
  void Attach(ICharacter& character);
  void Detach();
  void Play(ScooterMove move);
  void Play(std::string_view name);
  void JumpOff();
  void Landed();
  void GiveBack();
  // Free once the ride time is over and the copy has gone, whichever comes last.
  void FreeWhenClear();
  void SetRiderOrder(int order) const;
  Object* ScooterToy() const;

  ScooterRideChain chain_;
  Ref<Skeleton> attachedTo_;
  Tween jump_;
  bool rideTimeOver_ = true;
  // Input is locked by this ride and not yet given back.
  bool holdsInput_ = false;
};

}  // namespace tovin
