#pragma once

#include <string>

#include "garden/core/garden_state_info.h"

namespace tovin {

// One of a character's four idle walks, as the animation sees it: the run-up, the step cycle, the turn at
// an end of the garden and the stop. The walk does not move the character; the character moves itself while
// its status is a walk status and SwitchAnimationBool is false. A turn hands the character to the opposite
// walk, which starts itself when the turn animation completes. The stop and the turn are tested only when a
// step cycle completes, stop first. An interruption (a pick-up) ends the walk's listening at once.
//
// Animation names are the lion's; the rabbit plays them with "Px_" for "Tv_".
struct WalkAnimations {
  const char* activity;      // For the log lines.
  const char* oppositeTurn;  // The turn that ends the opposite walk, after which this one starts.
  const char* runUp;
  const char* stepCycle;
  const char* turn;  // Ends this walk, turning or stopping.
  bool towardLargerX;
  Status opposite;
  const char* stopLog = nullptr;
  const char* turnLog = nullptr;
};

class GardenWalkActivity : public GardenStateInfo {
 public:
  // The anchored x below which a walk toward smaller x turns.
  static constexpr float kLowTurn = 500;

  // How near the content's right end, in anchored units, a walk toward larger x turns.
  float threshold = 200;

  explicit GardenWalkActivity(const WalkAnimations& animations) : animations_(animations) {}

  void EnterState(ICharacter& character) override;
  void ExitState() override;
  Vec2 GetUIElementSize(Ref<Object> /*uiElement*/) const override { return {}; }
  bool IsactivityFree() const override { return true; }
  const WalkAnimations& Animations() const { return animations_; }
  // Whether the walk follows a character's animations just now.
  bool IsListening() const { return listening_; }

  void TovinEvent_Complete_CallBack(const std::string& trackEntry);
  void TovinAnimation_Interrupt_Callback(const std::string& /*trackEntry*/) { ExitState(); }

 private:
  void Play(const char* animation) const;
  bool PastTheEnd() const;
  void StopOrTurn();

  const WalkAnimations& animations_;
  CharacterRef _character;
  bool listening_ = false;
};

// Toward larger x, and toward smaller x; "Left" and "Right" are the characters' own, as on a stage.
class IdleWalkingLeftActivity : public GardenWalkActivity {
 public:
  IdleWalkingLeftActivity();
};
class IdleWalkingRightActivity : public GardenWalkActivity {
 public:
  IdleWalkingRightActivity();
};
class HappyIdleWalkingLeftActivity : public GardenWalkActivity {
 public:
  HappyIdleWalkingLeftActivity();
};
class HappyIdleWalkingRightActivity : public GardenWalkActivity {
 public:
  HappyIdleWalkingRightActivity();
};

}  // namespace tovin
