#pragma once

#include "rewards/reward_screen.h"

namespace tovin {

// The reward screen on which the lion gives a show: jump, peekaboo and balloon release in turn.
class LionShowScreen : public RewardScreen {
 public:
  static void Describe(Schema& schema);

 private:
  void OnCreate() override;
  void OnDeactivate() override;
  Routine Show() override { return StartTovinAnimation(); }
  Routine StartTovinAnimation();

  Ref<Object> backdrop_;
};

}  // namespace tovin
