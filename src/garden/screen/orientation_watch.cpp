#include "garden/screen/orientation_watch.h"

#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kCheckDelay = 0.2f;

bool IsLandscape(DeviceOrientation orientation) {
  return orientation == DeviceOrientation::LandscapeLeft || orientation == DeviceOrientation::LandscapeRight;
}

}  // namespace

TOVIN_COMPONENT(NewCCOrientationControl);
TOVIN_COMPONENT(CheckOrientation);
TOVIN_COMPONENT(NewActivityCCCheckOrientation);

void NewCCOrientationControl::OnCreate() {
  if (!Instance) Instance = this;
}

void NewCCOrientationControl::OnActivate() {
  OnOrientationChange.Add(this, &NewCCOrientationControl::RecordOrientation);
}

void NewCCOrientationControl::OnDeactivate() { OnOrientationChange.Remove(this); }

void NewCCOrientationControl::OnFirstFrame() {
  CheckForOrientationChange();
  RecordOrientation();
}

void NewCCOrientationControl::CheckForOrientationChange() {
  const DeviceOrientation now = deviceOrientation ? deviceOrientation() : DeviceOrientation::Unknown;
  if (!IsLandscape(now) || now == orientation) return;
  orientation = now;
  OnOrientationChange();
}

void NewCCOrientationControl::RecordOrientation() {
  iSLandScapeLeft = orientation == DeviceOrientation::LandscapeLeft;
  iSLandScapeRight = orientation == DeviceOrientation::LandscapeRight;
}

void CheckOrientation::OnLayout() {
  const Vec2 size = Self().Size();
  if (size == std::exchange(size_, size) || checkPending_) return;
  checkPending_ = true;
  CallAfter(kCheckDelay, &CheckOrientation::ChangeOrientation);
}

void CheckOrientation::ChangeOrientation() {
  if (NewCCOrientationControl::Instance) NewCCOrientationControl::Instance->CheckForOrientationChange();
  checkPending_ = false;
}

}  // namespace tovin
