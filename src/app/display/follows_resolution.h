#pragma once

#include "engine/scene/component.h"

namespace tovin {

// Base of whatever adapts to the screen's shape: when it becomes active, and on every change while it is.
class FollowsResolution : public Component {
 protected:
  virtual void UpdateResolution() = 0;
  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace tovin
