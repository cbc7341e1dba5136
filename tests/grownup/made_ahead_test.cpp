#include "engine/render/backend/raster_cache.h"
#include "engine/render/renderer.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

constexpr int kMostPreparingFrames = 300;

class MadeAheadTest : public SceneTest {
 protected:
  static void MakePrepared() {
    for (int frame = 0; frame < kMostPreparingFrames && RasterCache::Shared().HasPrepared(); ++frame)
      DrawSceneOffScreen();
    ASSERT_FALSE(RasterCache::Shared().HasPrepared());
  }
  // Steps and draws, and fails on the first frame that rasterises anything.
  static void PlayWithoutRasterising(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      DrawSceneOffScreen();
      ASSERT_EQ(LastRenderStats().rasterised, 0) << frame;
    }
  }
};

// A tab's parts grow in from smaller, one after another, each time it is shown: they are made at their full
// size as it opens, and nothing they pass on the way is rasterised again.
TEST_F(MadeAheadTest, ATabsPartsGrowInWithoutRasterising) {
  Object& canvas =
      Build(R"(<object name="Canvas"><Canvas/><CanvasScaler referenceSize="1136,640"/></object>)");
  Step();
  Build(R"(<object name="Tab" size="600,400">
             <StaggeredEntrance lstCanvasObjects="Heart, Friend"/>
             <object name="Heart" at="-150,0" size="160"><Image sprite="emoji/red-heart"/></object>
             <object name="Friend" at="150,-100" size="0">
               <Skeleton rig="tovin" animation="Idle" loop="true" unit="0.3"/></object></object>)",
        canvas);
  MakePrepared();
  PlayWithoutRasterising(60);
}

// Beside the gate and the panel the parents rest, blink and wave for as long as a grown-up stays: each of
// those looks is made ahead as they come in, so none of them rasterises anything as it first shows.
TEST_F(MadeAheadTest, TheParentsBlinkAndWaveWithoutRasterising) {
  Build(R"(<object name="Canvas"><Canvas/><CanvasScaler referenceSize="1136,640"/>
             <object name="Figures" anchor="0.5,0.04" size="0"><WavingParents waveSeconds="2"/>
               <object name="Father" at="-430,0" size="0" scale="1,1.08">
                 <Skeleton rig="father" animation="Idle" loop="true" unit="1.1"/></object>
               <object name="Mother" at="430,0" size="0" scale="1,1.08">
                 <Skeleton rig="mother" animation="Idle" loop="true" unit="1.1"/></object></object></object>)");
  DrawSceneOffScreen();
  MakePrepared();
  // The first wave, its two seconds, the rest after it and the start of the next.
  PlayWithoutRasterising(9 * 60);
}

}  // namespace
}  // namespace tovin
