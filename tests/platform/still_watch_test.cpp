// A still screen is looked at seldom, and drawn again as soon as anything changes it, whatever the change
// came from.
#include "platform/window/still_watch.h"

#include <cstdio>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/stir.h"
#include "engine/frame_loop.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "support/scene_test.h"
#include "support/tone.h"

namespace tovin {
namespace {

// Moves its object half a second after it is asked to, by a routine; or, by its own frame update, as soon as
// the object's sound has ended, which stirs nothing of itself.
class Mover : public Component {
 public:
  Routine MoveLater() {
    co_await Seconds(0.5f);
    Self().anchoredPosition.x += 4;
  }
  void MoveWhenQuiet() { waiting = true; }

 private:
  void OnFrame() override {
    if (waiting && !Self().Get<AudioSource>()->IsPlaying()) {
      waiting = false;
      Self().anchoredPosition.x += 4;
    }
  }
  bool waiting = false;
};
TOVIN_COMPONENT(Mover);

class StillScreen : public SceneTest {
 protected:
  StillScreen() {
    library.files["sounds/tone.opus"] = ToneFile();
    MainCamera().SetDisplaySize({64, 64});
    MainCamera().clearColour = palette::kBlack;
    canvas = &Build(
        "<object name='Canvas'><Canvas/><CanvasScaler referenceSize='64'/>"
        "<object name='Square' size='12'><Image colour='#FF0000'/><Mover/><AudioSource clip='tone'/>"
        "<Animator><state name='Rest'/><state name='Grey'><keys colour='0:#808080'/></state></Animator>"
        "</object>"
        "<object name='Hidden' at='20,20' size='8' active='false'><Image colour='white'/></object></object>");
    square = &canvas->At("Square");
  }

  // One step as the window takes it: true if a frame was drawn, and then whether it changed anything.
  struct Taken {
    bool drawn = false;
    bool changed = false;
  };
  Taken StepAsWindow() {
    Taken taken;
    StepFrame([&] {
      if (watch.LeaveOut(Stirs(), Clock::Now())) return;
      DrawSceneOffScreen();
      taken = {true, LastRenderStats().redrawn > 0};
      watch.Drawn(taken.changed, Stirs(), Clock::Now());
    });
    return taken;
  }
  int FramesDrawnIn(float seconds) {
    int drawn = 0;
    for (int step = 0; step < seconds * Clock::kStepsPerSecond; ++step) drawn += StepAsWindow().drawn;
    return drawn;
  }
  // What a frame of the square would show.
  std::string Look() const {
    const Vec2 at = square->anchoredPosition;
    const Colour colour = square->Get<Image>()->colour;
    return std::to_string(at.x) + "," + std::to_string(colour.r) + "," + std::to_string(colour.a) + "," +
           std::to_string(canvas->At("Hidden").IsActiveSelf());
  }

  Object* canvas = nullptr;
  Object* square = nullptr;
  StillWatch watch;
};

TEST_F(StillScreen, IsLookedAtFourTimesASecondOnceItHasChangedNothingForASecond) {
  EXPECT_EQ(FramesDrawnIn(1), 60);
  EXPECT_LE(FramesDrawnIn(1), 5);
  EXPECT_GE(FramesDrawnIn(1), 3);
}

TEST_F(StillScreen, DrawsEveryChangeInTheStepThatMakesIt) {
  struct Case {
    const char* what;
    std::function<void(Object& canvas, Object& square)> start;
  } cases[] = {
      {"a tween", [](Object&, Object& square) { tween::Fade(*square.Get<Image>(), 0.5f, 0.3f); }},
      {"a delayed call",
       [](Object&, Object& square) {
         square.Get<Mover>()->CallAfter(0.4f, [&square] { square.anchoredPosition.x += 4; });
       }},
      {"a routine", [](Object&, Object& square) { square.Get<Mover>()->Start(&Mover::MoveLater); }},
      {"a sound ending, watched by a frame update",
       [](Object&, Object& square) {
         square.Get<AudioSource>()->Play();
         square.Get<Mover>()->MoveWhenQuiet();
       }},
      {"an object shown", [](Object& canvas, Object&) { canvas.At("Hidden").SetActive(true); }},
      {"an animator entering a state", [](Object&, Object& square) { square.Get<Animator>()->Play("Grey"); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    FramesDrawnIn(1.5f);
    ASSERT_LE(FramesDrawnIn(0.5f), 3) << "not still before the change";
    // Stepped a while as it is before anything is started, so that the change comes at some other moment
    // than the look.
    FramesDrawnIn(0.1f);
    const std::string before = Look();
    std::string drawn = before;
    test.start(*canvas, *square);
    for (int step = 0; step < 60; ++step) {
      if (StepAsWindow().drawn) {
        drawn = Look();
      } else {
        EXPECT_EQ(Look(), drawn) << "step " << step << " left out a frame that would have shown a change";
      }
    }
    EXPECT_NE(Look(), before);
    EXPECT_EQ(Faults(), "");
  }
}

TEST_F(StillScreen, WhatChangesWithoutStirringIsSeenWithinAQuarterOfASecond) {
  FramesDrawnIn(1.5f);
  square->anchoredPosition.x += 4;
  int steps = 1;
  while (!StepAsWindow().changed && steps < 60) ++steps;
  EXPECT_LE(steps, StillWatch::kLookEverySeconds * Clock::kStepsPerSecond + 1);
}

TEST(StillWatch, InputAndChangesKeepAScreenFromBeingStill) {
  StillWatch watch;
  watch.Drawn(false, 0, 0);
  EXPECT_FALSE(watch.LeaveOut(0, 0.5)) << "changed nothing for less than a second";
  watch.Drawn(false, 0, 1.1);
  EXPECT_TRUE(watch.LeaveOut(0, 1.2));
  EXPECT_FALSE(watch.LeaveOut(1, 1.2)) << "a stir";
  EXPECT_FALSE(watch.LeaveOut(0, 1.4)) << "a quarter of a second since it was looked at";
  watch.Wake(1.2);
  EXPECT_FALSE(watch.LeaveOut(0, 1.3)) << "input";
  EXPECT_FALSE(watch.LeaveOut(0, 2.1)) << "looked at too long ago";
  watch.Drawn(true, 0, 2.3);
  EXPECT_FALSE(watch.LeaveOut(0, 2.4)) << "just changed";
}

}  // namespace
}  // namespace tovin
