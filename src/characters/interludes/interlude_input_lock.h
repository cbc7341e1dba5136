#pragma once

#include "engine/scene/component.h"

namespace tovin {

// An input lock for one interlude, independent of the game's own.
class InterludeInputLock : public Component {
 public:
  static inline Ref<InterludeInputLock> Instance;

  static void Describe(Schema& schema);

  bool AllowsInput() const { return allowed_; }

  // Each of these cancels a pending release.
  void DisableInput() { Set(false); }
  void EnableInput() { Set(true); }
  void DisableInputForDelay(float delay);
  bool isBackButtonClick() const { return true; }

 private:
  void OnCreate() override;
  void Set(bool allowed);
  Routine EnableInputAfterDelay(float delay);

  bool allowed_ = true;
};

}  // namespace tovin
