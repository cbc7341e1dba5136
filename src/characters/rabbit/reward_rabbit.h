#pragma once

#include "characters/character.h"

namespace tovin {

// Pella on the reward screens ("Animation/RabbitSticker"): she peeps out from behind the sticker or stamp
// board, or, in the gift state, skates and throws confetti.
class RewardRabbit : public Character {
 public:
  enum class State { Normal, Sticker, Gift };

  static inline Ref<RewardRabbit> instance;

  State animationState = State::Normal;
  Ref<Object> Rabbit;

  static void Describe(Schema& schema);

  // Hides her, and brings her out 2.3 s later.
  Routine StickerCollectRabit(bool isStickerScreen);

 private:
  void OnCreate() override;
  void OnAnimationEnd(const std::string& finished) override;
  void OnAnimationEvent(const std::string& event) override;
  void FollowSkating(const std::string& finished);
  void LeanOut();
  void Withdraw();
  void ResolutionUpdate();

  AudioClip GiftConfettiSound, GiftHappySound, StickerLaughSound;
  bool isStampScreen = false;
  bool isUpdateRabbitPos = false;
  Vec2 Pos{210, -130};  // Her place at the stamp board.
};

}  // namespace tovin
