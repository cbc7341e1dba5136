#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tovin {

// Hands the lion and the rabbit their turns to greet the child while the home screen is on top.
class IntroQueue : public Component {
 public:
  static inline Ref<IntroQueue> Instance;

  bool isAnyOtherAnimationWorking = false;
  bool isLionShowInSplashScreen = false;  // He has greeted already, and sits out until the next stop.

  static void Describe(Schema& schema);

  // Safe at any time: it refills the queue and times the first turn afresh.
  void StartAnimationFromMainScreen();
  // A greeting that is under way goes on.
  void StopAnimationFromMainScreen();
  // A character calls this when its greeting has ended.
  void AgainCounterForAnimation();

 private:
  void OnCreate() override;
  void OnScreenStatusUpdatedEventFire(bool, const std::string& screenName);
  void TimeNextTurn(float seconds);
  void StartFirstAnimation();

  std::vector<std::string> lstCharacterName;  // Still to greet in this cycle.
  std::string firstShowCharName = "Rabbit";   // Who went first last time.
  bool startMainScreenAnimation = false;
};

}  // namespace tovin
