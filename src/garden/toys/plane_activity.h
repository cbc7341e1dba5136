#pragma once

#include "garden/toys/toy_activity.h"

namespace tovin {

// The spring plane: the character rides it fast or slow, rocking on its spring, and jumps down. The plane
// is hidden during the ride, which the character's animation draws.
class PlaneActivity : public ToyActivity {
 public:
  static void Describe(Schema& schema);
  PlaneActivity() { _tovinActivityScale = 3.5f; }

  Ref<Object> _springPlane;
  // The plane that stays on its spring while the character jumps off.
  Ref<Object> _dummyPlane;
  std::string PlaneAnim_Name1, PlaneAnim_Name2;
  Vec2 _planePosition = {250, -270};
  Vec2 _beforeJumpFromplane = {165, -250};
  float _planeDownMovingYValue = -620;

  Routine SetJumpFromPlaneAnimation();
  void ReSetPlaneActivity();

 protected:
  Status ToyStatus() const override { return Status::PlaneActivity; }
  Layering ToyLayering() const override { return Layering::HeightThenOrder; }
  std::span<const EventSound> EventSounds() const override;
  void Enter(ICharacter& character) override;
  bool OnCompleted(std::string_view finished) override;
  void ResetToy() override;

 private:
  Vec2 LandingFor(float sideways) const;
  void Land();
};

}  // namespace tovin
