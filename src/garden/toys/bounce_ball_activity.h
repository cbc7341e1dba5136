#pragma once

#include "garden/toys/toy_activity.h"

namespace tovin {

// The bouncy ball: the character bounces on it six times, cheering, and hops off.
class BounceBallActivity : public ToyActivity {
 public:
  static void Describe(Schema& schema);
  BounceBallActivity() { _tovinActivityScale = 0.8f; }

  // The ball's object, whose parent the character joins; its first child is the ball at rest.
  Ref<Object> BouncyBall;
  int _bouncyBallCounter = 0;
  Vec2 _beforeJumpFromBouncyBall = {50, -36};
  Vec2 _BouncyBallDownMovingValue = {0, -36};

  void BouncyBallActivityFun(Ref<Object> ball);
  Routine SetJumpFromBouncyBall();

 protected:
  Status ToyStatus() const override { return Status::BouncyBallActivity; }
  Layering ToyLayering() const override { return Layering::TemplateOnly; }
  void OnCreate() override;
  void Enter(ICharacter& character) override;
  bool OnCompleted(std::string_view finished) override;
  void OnCue(std::string_view event) override;
  void ResetToy() override;
  void OnExit() override { _bouncyBallCounter = 0; }

 private:
  Ref<Object> RestingBall() const;
  // The resting ball pops back, with particles of `status` at the ball.
  void BringBallBack(Status status);
};

}  // namespace tovin
