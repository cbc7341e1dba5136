#pragma once

#include "characters/character.h"

namespace tovin {

// Pella at the right edge of the games: she dances beside a finished letter, or leans in with her good-job
// board. She lives in the main scene.
class DancingRabbit : public Character {
 public:
  static inline Ref<DancingRabbit> instance;

  bool pellaisDancing = false;  // She stands at her dance spot.

  // Comes in and dances.
  void StartRabbitRoutines(bool isComingLetterLastLetter);
  // Runs off to the left after `wait` seconds, or vanishes if that was the last letter.
  void rabbitNextCalling(float wait);
  // Dances out to the right.
  void rabbitRetryCalling();
  // This begins by hiding her, so run it on another component.
  Routine RabbitEnterWithBoard();
  // Both stop her where she is, and clear both rabbits away a second later.
  void RabbitStopRoutines();
  void WhenscreenClosed();

 private:
  enum class State { Normal, GoodJobBoard };

  void OnCreate() override;
  void OnDeactivate() override { pellaisDancing = false; }
  void OnAnimationEnd(const std::string& finished) override;
  void OnAnimationStart(const std::string& animation);
  void FollowDance(const std::string& finished);
  void BeginShow(State state, Vec2 position);
  void GoBehindTheGame();
  Routine RabbitDanceOnComplete();
  Routine RabbitMoveOnNext(float wait);
  Routine RabbitMoveOnRetry();
  void ChangePositionAfterSometime();
  void UpdateResolution();

  State animationState = State::Normal;
  int rabbitdance = 0;
  int RabbitEnterWithBoardCount = 0;
  bool isLastLetter = false;
};

}  // namespace tovin
