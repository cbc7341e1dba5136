#pragma once

#include <string>

#include "characters/character.h"

namespace tovin {

// Pella, who greets the child by rolling across the home screen on her skateboard.
class HomeRabbit : public Character {
 public:
  static inline Ref<HomeRabbit> instance;

  static void Describe(Schema& schema);
  Routine RabbitSayHiOnSkateBoard(float delay);

 private:
  void OnCreate() override;
  void OnAnimationEnd(const std::string& animation) override;
  void OnAnimationEvent(const std::string& event) override;
  void OnCrossed();

  AudioClip Rabbit_Hi;
  bool SayHi = false;
  int skateboardKickCount = 0;
};

}  // namespace tovin
