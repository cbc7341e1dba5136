#pragma once

#include <string>

#include "characters/character.h"

namespace tovin {

// A further friend who leans into the home screen, says hello and leaves for good.
class VisitingFriend : public Character {
 public:
  static inline Ref<VisitingFriend> Instance;

  static void Describe(Schema& schema);
  // "Cat" or "Bear", at "From_LeftSide", "From_RightSide" or "OnTrainsLastBox".
  void startCharacterAnimation(std::string charName, std::string AnimationPlaceName);

 private:
  void OnCreate() override;
  void Enter();
  void Leave();
  void OnAnimationEnd(const std::string& animation) override;
  void OnAnimationEvent(const std::string& event) override;

  AudioClip Cat_HiSound, Cat_Laugh, Bear_HiSound, Bear_Laugh;
  std::string currentCharName, currentAnimationPlaceName;
  int currentAnimationCount = 0;
};

}  // namespace tovin
