#pragma once

#include <string_view>

#include "garden/toys/toy_activity.h"

namespace tovin {

class Animator;

// The wobble toy, a round-bottomed bear that always stands up again. The character kicks it on one visit and
// punches it on the next; it reels, swings back and bops the character, who staggers dizzily and jumps off.
class WobbleToyActivity : public ToyActivity {
 public:
  static void Describe(Schema& schema);

  // Set in the template: the character's place beside the toy, and the shadow with its own animator.
  Ref<Object> _WobbleToyPos;
  Ref<Object> _WobbleToyShadow;
  // The toy's own object, whose animator makes it reel; found when it is made.
  Ref<Object> _wobbleToy;
  // The last kung-fu cry was a punch's.
  bool ispunch = false;
  // Which of the two the next visit does: false kicks, true punches. Alternates for the garden's life.
  bool WobbleToyPunchAnimation = false;
  // The character stands one below it while it plays.
  int _tovinSortingOrder = 25;
  Tween _wobbleToySequence;

  static constexpr const char* IdleHashState = "Idle";
  static constexpr const char* WobbleToyShadowPunchHashState = "WoobletoyShadowAnimationPunch";
  static constexpr const char* WobbleToyShadowKickHashState = "WoobletoyShadowAnimationKick";

  void WobbleToyShadowMovement();
  void ResetWobbleToyActivity();

 protected:
  Status ToyStatus() const override { return Status::WobbleToyActivity; }
  Layering ToyLayering() const override { return Layering::TemplateOnly; }
  std::span<const EventSound> EventSounds() const override;
  void OnCreate() override;
  void Enter(ICharacter& character) override;
  bool OnCompleted(std::string_view finished) override;
  void OnCue(std::string_view event) override;
  void ResetToy() override { ResetWobbleToyActivity(); }

 private:
  Ref<Animator> ToyAnimator() const;
  Ref<Animator> ShadowAnimator() const;
  void StartMove(bool punch);
  void StartStagger();
  void Particles(Ref<Object> at, bool first) const;
};

}  // namespace tovin
