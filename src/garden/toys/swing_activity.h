#pragma once

#include "garden/toys/toy_activity.h"

namespace tovin {

class Animator;

// The swing: the character swings four times and jumps off; the empty seat swings on a moment after. The
// seat is hidden while the character swings, which the character's animation draws.
class SwingActivity : public ToyActivity {
 public:
  static void Describe(Schema& schema);
  SwingActivity() { _tovinActivityScale = 1.1f; }

  Ref<Object> _swing;
  // Where the character sits.
  Ref<Object> _swingTree;
  Ref<Animator> _swingAnimator;
  std::string SwingAnim_Name1, SwingAnim_Name2;
  std::string swingAnimName = "Swing";
  float _swingAnimCounter = 0;
  Vec2 _beforeJumpFromSwing = {141, -210};
  float _swingDownMovingYValue = -243;

  Routine SetJumpFromSwing();
  void ReSetSwingActivity();

 protected:
  Status ToyStatus() const override { return Status::SwingActivity; }
  Layering ToyLayering() const override { return Layering::TemplateOnly; }
  std::span<const EventSound> EventSounds() const override;
  void Enter(ICharacter& character) override;
  bool OnCompleted(std::string_view finished) override;
  void ResetToy() override;

 private:
  void SetSwingAnimator(bool on) const;
  void Land();
};

}  // namespace tovin
