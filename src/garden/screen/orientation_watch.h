#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tovin {

// How the device is held. A desktop is always held landscape left.
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp };

// Tells the garden's characters when the screen turns between landscape left and landscape right.
class OrientationWatch : public Component {
 public:
  // The platform's answer; a test may turn the device.
  static inline std::function<DeviceOrientation()>& deviceOrientation =
      PerRun<std::function<DeviceOrientation()>>([] { return DeviceOrientation::LandscapeLeft; });
  // Raised when the device has turned to the other landscape.
  static Event<>& OrientationChanged();
  static inline Ref<OrientationWatch> Instance;

  bool iSLandScapeLeft = true;
  bool iSLandScapeRight = false;

  static void Describe(Schema&) {}
  // Raises OrientationChanged when the device has turned to the other landscape; portrait changes nothing.
  void CheckForOrientationChange();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void RecordOrientation();
};

// On a screen's root: when its rectangle changes size, asks for an orientation check 0.2 s later.
class OrientationCheck : public Component {
 public:
  static void Describe(Schema&) {}
  void ChangeOrientation();

 private:
  void OnLayout() override;

  Vec2 size_;
  bool checkPending_ = false;
};

// The same, on the garden's root.
class GardenOrientationCheck : public OrientationCheck {};

}  // namespace tovin
