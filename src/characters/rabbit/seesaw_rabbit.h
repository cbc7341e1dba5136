#pragma once

#include "characters/character.h"

namespace tovin {

// Pella at the bottom edge of the games: she rides a see-saw during a round, or flies across the screen.
// She lives in the main scene. Screens run the routines on themselves.
class SeesawRabbit : public Character {
 public:
  enum class State { Normal, RabbitEntry, GamePlay, RabbitExit };

  static inline Ref<SeesawRabbit> instance;

  Ref<Object> RabbitBottom;
  State LastAnimationState = State::Normal;
  bool isRabbitInScreen = false;    // Refuses the flight.
  bool isRabbitInGamePlay = false;  // She is on the see-saw.

  static void Describe(Schema& schema);

  // Tracing: the capitals written in one stroke bring the see-saw; other letters bring the good-job board
  // once their first stroke is done (`isDefaultCalled`).
  void DrawLineBottomEntry(std::string_view LetterChar);
  void DrawLineBottomGoes(std::string_view LetterChar, bool isDefaultCalled);
  void RabbitGoodJobAndWellDonePresent();

  Routine BottomEntry1();
  // Skipped in a flying round.
  Routine RabbitBottomEntry(float time);
  void RabbitGoesDown();
  // Ends a round: she jumps off or flies, by turns.
  void RabbitBottomCompleteRandom();
  Routine FlyJumpRabbit();

 private:
  void OnCreate() override;
  void OnAnimationEnd(const std::string& finished) override;
  void FollowOnSeesaw(const std::string& finished, int plainIdles);
  Routine Enter(float delay);
  void SitDown();
  void RabbitNotInScreen();
  Routine FlyJumpRabbit1();
  void TakeOff();
  void Place(Vec2 position, float degrees);

  int IdleCount = 0;
  AudioClip FlyjumpSound, FlyHappySound;
};

}  // namespace tovin
