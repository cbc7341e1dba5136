#pragma once

#include "garden/toys/toy_activity.h"

namespace tovin {

class Animator;

// The bath tub: the character climbs in, splashes in the balls three times while they fly out of the tub and
// back, and jumps out.
class BathTubActivity : public ToyActivity {
 public:
  static void Describe(Schema& schema);

  // The frame-animated layers of water and balls, back to front.
  Ref<Object> Layer3Animator;
  Ref<Object> layer5Animator;
  Ref<Object> layer6Animator;
  // The ball throwers, in two pairs that take turns.
  Ref<Object> BallContainerLeft;
  Ref<Object> BallContainerLeft1;
  Ref<Object> BallContainerRight;
  Ref<Object> BallContainerRight1;
  bool isFIRST = true;
  int _tovinSortingOrder = 16;

  void SetBallAnimation(Ref<Object> left, Ref<Object> right);

 protected:
  Status ToyStatus() const override { return Status::BathTubActivity; }
  Layering ToyLayering() const override { return Layering::TemplateOnly; }
  std::span<const ChainLink> Chain() const override;
  void Enter(ICharacter& character) override;
  bool OnCompleted(std::string_view finished) override;
  void OnCue(std::string_view event) override;

 private:
  void FinishBath();
  void ThrowBalls() const;
};

}  // namespace tovin
