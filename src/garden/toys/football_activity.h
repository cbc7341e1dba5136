#pragma once

#include "garden/toys/toy_activity.h"

namespace tovin {

// The football: the character bounces the ball on its knee three times, kicks it away, laughs and hops; the
// ball is back with a pop.
class FootballActivity : public ToyActivity {
 public:
  static void Describe(Schema& schema);

  // The ball at rest, the child "FootBall".
  Ref<Object> _footBall;
  // Bounces since the last kick.
  int _counter = 0;
  int thisSortingOrder = 0;

  void ResetFootBallActivity();

 protected:
  Status ToyStatus() const override { return Status::FootBallActivity; }
  Layering ToyLayering() const override { return Layering::HeightThenOrder; }
  std::span<const EventSound> EventSounds() const override;
  void OnCreate() override;
  void Enter(ICharacter& character) override;
  bool OnCompleted(std::string_view finished) override;
  void OnCue(std::string_view event) override;
  void ResetToy() override;
  void Interrupted() override { ResetFootBallActivity(); }
  void OnExit() override { SetCharacterOrder(thisSortingOrder + 1); }
};

}  // namespace tovin
