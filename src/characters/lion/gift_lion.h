#pragma once

#include "characters/character.h"

namespace tovin {

// A lion who idles for a while, and whistles and dances when a gift is collected.
class GiftLion : public Character {
 public:
  enum class State { None, Normal, GiftCollect };

  static inline Ref<GiftLion> Instance;

  static void Describe(Schema& schema);

  // With `isJumpLion` he first jumps into the bottom left corner.
  Routine Idle(bool isJumpLion);
  Routine ShowingAlphabats(float time);
  void GiftCollect();

 private:
  void OnCreate() override;
  void OnAnimationEnd(const std::string& finished) override;
  void FollowIdle(const std::string& finished);
  void FollowDance(const std::string& finished);

  State currentState = State::None;
  int IdleCount = 0;
  int DanceLoop = 0;
};

}  // namespace tovin
