/*
 * Feeds the orientation watcher a device orientation the test can change and counts how often its
 * change event fires. The orientation source reads a captured local, so assigning that local turns
 * the device.
 */
#include "garden/screen/orientation_watch.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

class GardenOrientation : public SceneTest {};

TEST_F(GardenOrientation, TurningBetweenTheTwoLandscapesIsToldOnceAChangeAndPortraitIsNot) {
  DeviceOrientation held = DeviceOrientation::LandscapeLeft;
  OrientationWatch::deviceOrientation = [&held] { return held; };
  int told = 0;
  OrientationWatch::OrientationChanged().Add(this, [&told] { ++told; });
  Object& screen =
      Build(R"(<object name="Garden" size="1136,640"><OrientationWatch/><GardenOrientationCheck/></object>)");
  Step();
  const OrientationWatch& control = *OrientationWatch::Instance;
  EXPECT_EQ(told, 1) << "the first look";
  EXPECT_TRUE(control.iSLandScapeLeft);

  // The device turns; the screen's size changes with it, and the watcher asks 0.2 s later.
  const auto turn = [&](DeviceOrientation to) {
    held = to;
    screen.SetSize(screen.Size() + Vec2(1, 0));
    Pass(0.1f);
    // The count is read 0.1 s after the resize, ahead of the watcher's 0.2 s delay; the next 0.2 s
    // carry it past that delay, to 0.3 s.
    const int before = told;
    Pass(0.2f);
    return told - before;
  };
  EXPECT_EQ(turn(DeviceOrientation::LandscapeRight), 1);
  EXPECT_TRUE(control.iSLandScapeRight);
  EXPECT_FALSE(control.iSLandScapeLeft);
  EXPECT_EQ(turn(DeviceOrientation::Portrait), 0);
  // Portrait must not overwrite the remembered landscape, or this return would count as a change.
  EXPECT_EQ(turn(DeviceOrientation::LandscapeRight), 0) << "still the same landscape";
  EXPECT_EQ(turn(DeviceOrientation::LandscapeLeft), 1);
  EXPECT_TRUE(control.iSLandScapeLeft);
}

}  // namespace
}  // namespace tovin
