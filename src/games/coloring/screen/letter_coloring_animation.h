#pragma once

#include "engine/scene/component.h"

namespace tovin {

class Animator;
class LetterColoringManager;

// Plays its object's cheer when the coloring screen asks the pictures to animate, and rests when it asks them
// to go idle.
class LetterColoringAnimation : public Component {
 public:
  static constexpr const char* kPlay = "playAnim";
  static constexpr const char* kIdle = "forceIdle";

  Ref<Animator> animator;

  static void Describe(Schema& schema);
  void AnimateLettersAndBG(bool animate);

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  Ref<LetterColoringManager> screen_;
};

}  // namespace tovin
