// A stream of balloons that gives way to a single one, and flows again the next time it is shown.
#pragma once

#include "engine/scene/component.h"

namespace tovin {

// Ends the stream of balloons on its sibling "balloon-test", and then shows its own child "balloon".
class BalloonStreamHandOver : public Component {
  void OnActivate() override { Start(BalloonEnable()); }
  Routine BalloonEnable();
};

// On that stream: lets it flow again the next time it is shown.
class BalloonStreamRestart : public Component {
  void OnDeactivate() override;
};

}  // namespace tovin
