#pragma once

#include "engine/animation/ease.h"
#include "garden/toys/toy_activity.h"

namespace tovin {

// The car ride: a copy of the parked car with the character in it is pinned to the view while the garden
// slides underneath it for eight seconds, its wheels turning; then the character jumps out and the copy goes
// in a puff. Input, the back button and scrolling wait for the whole ride.
class CarActivity : public ToyActivity {
 public:
  static void Describe(Schema& schema);
  CarActivity() { _tovinActivityScale = 0.85f; }

  Vec2 GetUIElementSize(Ref<Object> /*uiElement*/) const override { return {}; }

  void CarActivityFun();
  Routine MoveContent();
  Routine DestroyCar(Ref<Object> car);
  void ResetCarActivity();

  // The parked car.
  Ref<Object> _Car;
  // The scroll of one ride: the content's width less the viewport's.
  float Diff = 0;
  // The share of the remaining way that the content covers each frame, by progress.
  Curve curve = Curve::Constant(0.01f);
  // Elapsed seconds over this give the curve's progress.
  float duration = 500;
  float timeElapsed = 0;
  Tween Tire1Tweener;
  Tween Tire2Tweener;
  float _carAnimDuration = 8;
  bool iScarActivityEnd = false;
  // The driving copy, for one ride.
  Ref<Object> TempCar;

 protected:
  Status ToyStatus() const override { return Status::CarActivity; }
  Layering ToyLayering() const override { return Layering::HeightThenOrder; }
  void Enter(ICharacter& character) override;
  bool OnCompleted(std::string_view finished) override;
  void Interrupted() override;
  void OnExit() override;
  void OnDeactivate() override;

 private:
  void StopWheels();
  // Gives back what the ride took from the garden: input, the back button, scrolling, the parked car and
  // its collider. Every way a ride ends comes here once.
  void GiveBackGarden();
  void EndRideWithoutCopy();

  // Input is locked by this ride and not yet given back.
  bool holdsInput_ = false;
};

}  // namespace tovin
