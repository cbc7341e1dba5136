#pragma once

#include "engine/scene/component.h"

namespace tovin {

class Image;

// Slides a popup's window in from the right and out to the left, over a dimmer that fades.
class WindowTransition : public Component {
 public:
  static void Describe(Schema& schema);
  void OnWindowSpawn();
  void OnWindowDespawn();

 private:
  void RemoveWindow();

  Ref<Object> WindowContent;
  Ref<Image> imgBlackBG;
  bool doAnimateOnSpawn = true;
  bool doAnimateOnDespawn = false;
  bool doShowOpacityOnSpawn = true;
  bool doShowOpacityOnDespawn = true;
  bool RemoveOnDespawn = true;  // Otherwise it is only hidden.
};

}  // namespace tovin
