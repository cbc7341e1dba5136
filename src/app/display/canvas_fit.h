// Fits a screen, laid out once for 1136 by 640, to the device. See docs/screens.md.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace tovin {

// Keeps a root canvas at least 1136 wide and 640 high: a squarer screen gets more height, a longer one more
// width.
class CanvasFit : public Component {
 public:
  static void Describe(Schema& schema);
  static void RefitAll();

  Vec2 GetLastReference() const;
  void Refit();
  void ResetToDefaultPosition();

 private:
  void OnCreate() override;
  void Apply(float height);
};

}  // namespace tovin
