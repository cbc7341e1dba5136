#include "garden/screen/orientation_watch.h"

#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kCheckDelay = 0.2f;

// The landscape the device was last seen in.
DeviceOrientation& orientation = PerRun(DeviceOrientation::Unknown);
Event<>& orientationChanged = PerRun<Event<>>();

bool IsLandscape(DeviceOrientation orientation) {
  return orientation == DeviceOrientation::LandscapeLeft || orientation == DeviceOrientation::LandscapeRight;
}

}  // namespace

TOVIN_COMPONENT(OrientationWatch);
TOVIN_COMPONENT_FORMERLY(OrientationWatch, NewCCOrientationControl);
// A screen's watcher only asks the watch to look again, so it lives beside it.
TOVIN_COMPONENT(OrientationCheck);
// The garden's watcher is the screen's under the garden's own name, and lives beside it too.
TOVIN_COMPONENT(GardenOrientationCheck);
TOVIN_COMPONENT_FORMERLY(GardenOrientationCheck, NewActivityCCCheckOrientation);

Event<>& OrientationWatch::OrientationChanged() { return orientationChanged; }

void OrientationWatch::OnCreate() {
  if (!Instance) Instance = this;
}

void OrientationWatch::OnActivate() { orientationChanged.Add(this, &OrientationWatch::RecordOrientation); }

void OrientationWatch::OnDeactivate() { orientationChanged.Remove(this); }

void OrientationWatch::OnFirstFrame() {
  CheckForOrientationChange();
  RecordOrientation();
}

void OrientationWatch::CheckForOrientationChange() {
  const DeviceOrientation now = deviceOrientation ? deviceOrientation() : DeviceOrientation::Unknown;
  if (!IsLandscape(now) || now == orientation) return;
  orientation = now;
  orientationChanged();
}

void OrientationWatch::RecordOrientation() {
  iSLandScapeLeft = orientation == DeviceOrientation::LandscapeLeft;
  iSLandScapeRight = orientation == DeviceOrientation::LandscapeRight;
}

void OrientationCheck::OnLayout() {
  const Vec2 size = Self().Size();
  if (size == std::exchange(size_, size) || checkPending_) return;
  checkPending_ = true;
  CallAfter(kCheckDelay, &OrientationCheck::ChangeOrientation);
}

void OrientationCheck::ChangeOrientation() {
  if (OrientationWatch::Instance) OrientationWatch::Instance->CheckForOrientationChange();
  checkPending_ = false;
}

}  // namespace tovin
