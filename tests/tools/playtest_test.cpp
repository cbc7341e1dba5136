/*
 * Drives a small game built from XML templates with text commands, and checks the JSON answers,
 * tap counts and pictures that come back. Script lines and the monkey act on the fixture's game,
 * whose buttons call TapCounter, so a tap shows as a higher count in kTaps. The fixtures fill the
 * library and the options before Start(), as the first scene is made from them. The last tests
 * feed FramePacer made-up times and need no game.
 */
#include <chrono>
#include <set>
#include <thread>

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/input/selection.h"
#include "engine/render/backend/raster_cache.h"
#include "engine/render/bitmap.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/window/frame_pacer.h"
#include "playtest/monkey.h"
#include "playtest/script.h"
#include "profiles/stored/stored_value.h"
#include "support/game_test.h"
#include "support/scene_test.h"
#include "wiring/probe.h"

namespace tovin {
namespace {

// Kept in the preferences, so that they outlive a restart of the game.
constexpr DeviceValues<int> kTaps{"", 0, "How often the button of that name was tapped."};

// Describe binds the name Count, so that onClick="Count(Quit)" in a template arrives here with
// "Quit" as the button. An untouched button reads as 0, and its first tap stores 1.
class TapCounter : public Component {
 public:
  static void Describe(Schema& schema) { schema.Handler("Count", &TapCounter::Count); }
  void Count(std::string button) { kTaps.Set(button, kTaps.Get(button) + 1); }
};
TOVIN_COMPONENT(TapCounter);

// Each pair in the repeat makes one button: "Quit,-200" gives an object Quit at (-200, 200) that
// calls Count(Quit). The Lid comes after the buttons and lies over Under, and Away is far off to
// the right. The tests rely on these names and places.
constexpr const char* kBoard = R"xml(
<object name="Board"><CanvasScaler/><Canvas/><TapCounter/>
  <repeat as="n,x" values="Play now,-400; Quit,-200; Under,200; Away,2000">
    <object name="{n}" at="{x},200"><Image colour="coral"/><Button onClick="Count({n})"/></object>
  </repeat>
  <object name="Lid" at="200,200" size="150"><Image takesPresses="true"/></object>
  <object name="Off" active="false"><Image/><Button onClick="Count(Off)"/></object>
  <object name="Greyed" at="-400,-100"><Image/><Button interactable="false"/></object>
  <object name="Title" size="300,60"><Text text="Hello"/></object>
</object>)xml";

class Playtest : public GameTest {
 protected:
  Playtest() {
    library.files["templates/board.xml"] = kBoard;
    options.firstScene = [this] { Template("board", library).Instantiate(nullptr); };
    Start();
    Probe().stack = [] { return std::vector<std::string>{"Board"}; };
    Probe().inputAllowed = [] { return true; };
  }

  std::string Run(std::string_view line) { return script.Run(line); }

  MemoryLibrary library;
  Script script{*this};
};

TEST_F(Playtest, TapsGoThroughTheHitTestAndTheirEffectsOutliveARestart) {
  EXPECT_EQ(Run("tap Board/Play now"),
            R"({"ok":true,"time":0.083,"stack":["Board"],"heard":[],"faults":[]})");
  // Places count from the top left of a 1136x640 screen: Play now, at (-400, 200) from the middle,
  // is 568 - 400 = 168 across and 320 - 200 = 120 down. At 768 the Lid takes the press meant for
  // Under, which does not fail the script.
  Run("tap 168 120");
  Run("tap 768 120");
  EXPECT_TRUE(script.Passed());
  Restart();
  EXPECT_EQ(kTaps.Get("Play now"), 2);
  EXPECT_EQ(kTaps.Get("Under"), 0);
}

TEST_F(Playtest, WhatCannotBeDoneIsRefusedWithTheReason) {
  // Away's middle is at 568 + 2000 = 2568, past the right edge, which counts as hidden just as
  // being inactive does. Part of a name, as in "now" for "Play now", finds nothing. The wait for
  // Home is in vain because the stack holds only Board.
  const std::pair<const char*, const char*> cases[] = {{"tap Under", "is covered by"},
                                                       {"tap Off", "is hidden"},
                                                       {"tap Away", "is hidden"},
                                                       {"tap Title", "takes no presses"},
                                                       {"tap now", "there is no object"},
                                                       {"until Home 2", "waited 2 s in vain"},
                                                       {"wait -1", "usage: wait"},
                                                       {"wait nan", "usage: wait"},
                                                       {"drag 1 2 3", "usage: drag"},
                                                       {"resize 0x0", "usage: resize"},
                                                       {"up", "not down"},
                                                       {"key banana", "there is no key"},
                                                       {"open No/Such", "there is no template"},
                                                       {"dance", "unknown command"}};
  for (const auto& [line, reason] : cases) {
    const std::string answer = Run(line);
    EXPECT_TRUE(answer.starts_with(R"({"ok":false)") && Contains(answer, reason)) << line << ": " << answer;
  }
  EXPECT_FALSE(script.Passed());
}

TEST_F(Playtest, ATriedStepThatFailsIsAnsweredButLetsTheScriptPass) {
  const std::string answer = Run("try tap Off");
  EXPECT_TRUE(answer.starts_with(R"({"ok":false)") && Contains(answer, "is hidden")) << answer;
  EXPECT_TRUE(Contains(Run("try tap Board/Play now"), R"({"ok":true)"));
  EXPECT_TRUE(script.Passed());
  EXPECT_EQ(kTaps.Get("Play now"), 1);
  Run("tap Off");
  EXPECT_FALSE(script.Passed());
}

TEST_F(Playtest, AFaultIsAnsweredOnceAndFailsTheScript) {
  ReportFault("oops");
  EXPECT_TRUE(Contains(Run("wait 0.1"), R"("faults":["oops"])"));
  // The first answer took the fault with it, so this one lists none, yet the script stays failed.
  EXPECT_TRUE(Contains(Run("wait 0.1"), R"("faults":[])"));
  EXPECT_FALSE(script.Passed());
}

TEST_F(Playtest, TheTreeAndThePicturesShowWhatAPlayerSees) {
  const std::string tree = Run("tree");
  // A rect is left, top, width and height: Quit's middle, 368 across and 120 down, less half of
  // 100 gives 318 and 70. Under and Greyed are listed since they can be seen, though not tapped.
  EXPECT_TRUE(Contains(tree, R"(/Quit","rect":[318,70,100,100],"tappable":true)")) << tree;
  EXPECT_TRUE(Contains(tree, R"(/Under","rect":[718,70,100,100],"tappable":false)"));
  EXPECT_TRUE(Contains(tree, R"(/Greyed","rect":[118,370,100,100],"tappable":false)")) << "switched off";
  EXPECT_TRUE(Contains(tree, R"("text":"Hello")"));
  EXPECT_FALSE(Contains(tree, "Off") || Contains(tree, "Away"));

  Run("resize 568x320");
  Run("strip " + DataPath("a strip.png") + " 3 1");
  const Bitmap strip = Bitmap::Load(DataPath("a strip.png")).value();
  ASSERT_EQ(strip.Width(), 3 * 568);
  // This is the middle of Quit in the third picture. At half size 368 across becomes 184, after
  // two pictures of 568, and as rows count from the bottom, (640 - 120) / 2 gives 260.
  EXPECT_EQ(strip.At(2 * 568 + 184, 260), Rgba::Of(palette::kCoral));
}

TEST_F(Playtest, NamedFingersAreSeparateAndPausingLiftsThem) {
  for (const char* line : {"down 10 20 thumb", "down 50 60", "move 30 40 thumb"}) Run(line);
  ASSERT_EQ(Input::Touches().size(), 2u);
  // Input counts height from the bottom, so the script's 40 down a screen of 640 becomes 600.
  EXPECT_EQ(Input::Touches()[0].position, Vec2(30, 600));
  for (const char* line : {"pause", "wait 1", "resume", "wait 0.1"}) Run(line);
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_TRUE(script.Passed());
}

TEST_F(Playtest, TheMonkeyTapsAllButTheForbiddenAndNoticesTrouble) {
  Probe().neverTap = {"Board/Quit"};
  EXPECT_TRUE(Contains(Run("monkey 2"), R"("visited":["Board"])"));
  EXPECT_TRUE(script.Passed());
  EXPECT_GT(kTaps.Get("Play now"), 5);
  EXPECT_EQ(kTaps.Get("Quit"), 0);

  // Input stays refused from here on, so the last run shows that a breach of the gate is reported
  // even then.
  Probe().inputAllowed = [] { return false; };
  EXPECT_TRUE(Contains(Run("monkey 2"), "stuck"));
  Probe().gateBreach = [] { return "Settings"; };
  EXPECT_TRUE(Contains(Run("monkey 2"), "without answering the gate"));
}

TEST_F(Playtest, WithAKeyboardTheMonkeyAlsoMovesTheFrameAndPressesAllButTheForbidden) {
  options.keyboard = true;
  Probe().neverTap = {"Board/Quit"};
  Selection::SetNavigation(true);
  Selection::Select(Get("Board/Play now"));
  std::set<Key> pressed;
  bool quitFramed = false;
  // The callback gathers keys and selection over the whole run. Quit must have been selected at
  // some point, or its count of 0 would not show that the monkey refrained from pressing it.
  Monkey(*this, 3).Play(3, [&] {
    for (Key key : {Key::Left, Key::Right, Key::Up, Key::Down, Key::Tab, Key::Return, Key::Space}) {
      if (Input::KeyDown(key)) pressed.insert(key);
    }
    quitFramed = quitFramed || SelectedPath() == "Board/Quit";
  });
  EXPECT_EQ(pressed.size(), 7u);
  EXPECT_TRUE(quitFramed);
  EXPECT_EQ(kTaps.Get("Quit"), 0);
}

// A card that is carried, over a view that only pans.
constexpr const char* kToys = R"xml(
<object name="Toys"><CanvasScaler/><Canvas/><TapCounter/>
  <object name="Pan" at="0,-200" size="900,200"><Image/><ScrollView/></object>
  <object name="Card" at="300,-200" size="120"><Image colour="coral"/><PointerEvents onBeginDrag="Count(Carried)"/></object>
</object>)xml";

TEST_F(Playtest, TheTreeTellsWhatADragCarriesAndTheMonkeyCarriesIt) {
  library.files["templates/toys.xml"] = kToys;
  Template("toys", library).Instantiate(nullptr);
  const std::string tree = Run("tree");
  EXPECT_TRUE(Contains(tree, R"(/Card","rect":[808,460,120,120],"tappable":true,"draggable":true)")) << tree;
  // Pan takes presses but is not draggable, since panning a view carries nothing. The Card lies
  // over it and must be told apart.
  EXPECT_TRUE(Contains(tree, R"(/Pan","rect":[118,420,900,200],"tappable":true,"draggable":false)")) << tree;
  EXPECT_TRUE(Contains(tree, R"(/Quit","rect":[318,70,100,100],"tappable":true,"draggable":false)")) << tree;
  Run("monkey 1");
  EXPECT_TRUE(script.Passed());
  EXPECT_GT(kTaps.Get("Carried"), 10);
}

constexpr const char* kStage = R"xml(
<object name="Stage"><CanvasScaler/><Canvas/>
  <object name="Disc" size="200" active="false"><Image sprite="disc"/></object>
</object>)xml";

// A piece of work that takes longer than a frame leaves for making pictures ahead.
constexpr auto kLongerThanAFrameLeaves = std::chrono::milliseconds(2);

class PlaytestPictures : public GameTest {
 protected:
  PlaytestPictures() {
    library.files["templates/stage.xml"] = kStage;
    library.files["art/disc.svg"] =
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 20 20'>"
        "<circle cx='10' cy='10' r='9' fill='coral'/><circle cx='10' cy='10' r='4' stroke='navy'/></svg>";
    options.firstScene = [this] { Template("stage", library).Instantiate(nullptr); };
  }

  // The disc is made ahead at its size, then shown smaller, which what was made ahead serves; on a busy
  // machine the drawing before it has no time to spare for it.
  Bitmap DiscShownSmaller(bool busy) {
    Start();
    if (busy) {
      // Handed over before the disc's own Prepare, so that its 2 ms use up the spare time while
      // CaptureFrame draws. With the disc first, the busy run might not differ from the other.
      RasterCache::Shared().Prepare([] {
        std::this_thread::sleep_for(kLongerThanAFrameLeaves);
        return false;
      });
    }
    Get("Disc").Get<Image>()->Prepare();
    CaptureFrame();
    Get("Disc").SetActive(true);
    Get("Disc").SetSize({140, 140});
    Step();
    return CaptureFrame();
  }

  MemoryLibrary library;
};

TEST_F(PlaytestPictures, AreTheSameOnABusyMachine) {
  const Bitmap withTimeToSpare = DiscShownSmaller(false);
  EXPECT_TRUE(DiscShownSmaller(true) == withTimeToSpare);
}

TEST(FramePacer, StepsSixtyTimesASecondOnAnyDisplayAndDropsALongHitch) {
  for (int rate : {30, 60, 75, 144}) {
    FramePacer pacer;
    int steps = 0;
    // The last call comes one frame before 10 s. At 30 a second that is 299/30 s, worth 598 steps,
    // so reaching 599 takes at least one step beyond the time elapsed.
    for (int frame = 0; frame < rate * 10; ++frame)
      steps += pacer.TakeSteps(static_cast<double>(frame) / rate);
    EXPECT_NEAR(steps, 600, 1) << rate;
    // A jump from about 10 s to 100 s is worth some 5400 steps. Only the most allowed come out,
    // and none a millisecond later, so the rest is dropped, not owed.
    EXPECT_EQ(pacer.TakeSteps(100), FramePacer::kMostStepsAtOnce);
    EXPECT_EQ(pacer.TakeSteps(100.001), 0);
  }
}

TEST(FramePacer, AtAStrideTakesItsStepsSoManyAtATimeAndKeepsTheirRate) {
  for (int stride : {2, 3, 4}) {
    FramePacer pacer;
    pacer.SetStride(stride);
    int steps = 0;
    int frames = 0;
    for (int tick = 0; tick < 1440; ++tick) {
      const int taken = pacer.TakeSteps(tick / 144.0);
      if (taken == 0) continue;
      ++frames;
      steps += taken;
      EXPECT_GE(taken, stride) << tick;
    }
    // With a stride of 4, 10 s make about 150 frames of 4 steps. The total may be off by one
    // batch, as steps wait until a whole stride is due.
    EXPECT_NEAR(steps, 600, stride) << stride;
    EXPECT_NEAR(frames, 600 / stride, 1) << stride;
  }
}

}  // namespace
}  // namespace tovin
