/*
 * Plays with the lion's room through taps in a running game and checks which animation runs, which
 * clips sound and which objects show. LionsRoom gives the tests a room that already takes input,
 * and reads the lion through a static instance. The usual path is to forget the clips heard so
 * far, tap, check, then wait until the lion and the input are both free before the next tap. A
 * test that needs another theme or the mirrored room starts the game itself, sets that, and only
 * then calls Open(), which does not start a running game again.
 */
#include <string>
#include <vector>

#include "app/settings/session.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "playroom/cast/room_lion.h"
#include "playroom/hub/tovin_room_animations.h"
#include "playroom/screen/rooms_screen.h"
#include "rooms_test.h"

namespace tovin {
namespace {

// In winter, the season that the game shows.
constexpr const char* kEveryToy[] = {"Flute",
                                     "Whistle",
                                     "Bugal",
                                     "Trumpet",
                                     "Sexophone",
                                     "Balls",
                                     "Room/Radio",
                                     "Room/Monkey",
                                     "Room/Teddy",
                                     "Room/Duck",
                                     "Room/PenStand",
                                     "Room/Lamp",
                                     "Chest/Drawer",
                                     "BookShelf/Pot",
                                     "BookShelf/Book",
                                     "Room/ChristmasTree",
                                     "Room/HangingLight"};

class LionsRoom : public RoomsTest {
 protected:
  // Hides the base Open(), which returns as soon as the rooms screen is reached. The extra wait
  // for input lets the tests tap straight away.
  void Open() {
    RoomsTest::Open();
    UntilInputAllowed();
  }
  static TovinRoomAnimations& Hub() { return *TovinRoomAnimations::Instance; }
  static const std::string& LionPlays() { return Lion().lionSkeleton->Current(); }
  // Until he has done what he was given and the room's buttons act again.
  void UntilLionFree() {
    // These are two separate gates: input can be allowed while the lion still plays, as when
    // another toy is tapped during the flute. Waiting for the lock alone would return too early.
    Until([] { return Lion().ButtonsClickable; });
    UntilInputAllowed();
  }
  std::string StateOf(std::string_view toy) const { return Get(toy).Get<Animator>()->StateName(); }
  // This is the object's own flag and not that of its parents, so it tells whether a toy has been
  // taken away, not whether it is in view.
  bool Shown(std::string_view name) const { return Get(name).IsActiveSelf(); }
};

TEST_F(LionsRoom, WhatHePlaysWithLeavesItsPlaceSoundsAndComesBackInItsTime) {
  struct Played {
    const char* toy;
    const char* animation;
    std::vector<const char*> clips;
    double awaySeconds;
  };
  const Played table[] = {
      {"Flute", "Music_Game/Tv_Flute", {"Lion_Flute"}, 7},
      {"Whistle", "Blowing_Whistle", {"whistle"}, 2.5},
      {"Bugal", "Music_Game/Tv_Front_Bugal", {"Lion_Bugle_2"}, 3},
      {"Trumpet", "Music_Game/Tv_Trumpet_P", {"Lion_Trumpet", "Lion_Trumpet_2"}, 4},
      {"Sexophone", "Music_Game/Tv_Sexophone_P", {"Lion_Sax"}, 4},
      {"Balls", "Tv_Juggling", {"juggle"}, 3.5},
  };
  Open();
  for (const Played& played : table) {
    SCOPED_TRACE(played.toy);
    // Without this, the "appear" of the toy before would satisfy the check for this one.
    TakeHeard();
    Tap(played.toy);
    Until([&] { return !Shown(played.toy); });
    // Measured from the moment the toy is gone, so a delay between the tap and its disappearance
    // does not count. For the whistle, the toy must be back between 2.45 and 2.55 seconds after
    // this.
    const double left = Time();
    EXPECT_EQ(LionPlays(), played.animation);
    EXPECT_FALSE(Lion().ButtonsClickable);
    Until([&] { return Shown(played.toy); });
    EXPECT_NEAR(Time() - left, played.awaySeconds, 0.05);
    for (const char* clip : played.clips) EXPECT_TRUE(Heard(clip)) << clip;
    EXPECT_TRUE(Heard("appear"));
    UntilLionFree();
    EXPECT_FALSE(Lion().BlockImage->IsActiveSelf());
  }
}

TEST_F(LionsRoom, TheMonkeyMakesHimLaughFourLaughsInTurnTheFirstMirrored) {
  struct Laugh {
    const char* animation;
    const char* clip;
    float facing;
  };
  const Laugh laughs[] = {
      {"N2/Tv_N_ROLF", "laugh_rolf", -1},
      {"N2/Tv_Laugh_03_Tummy_Hand", "laugh_tummy", 1},
      {"N2/Tv_N_Left_Point_Laugh", "laugh_point", 1},
      {"N2/Tv_N_Left_Point_Laugh_2", "laugh_point_2", 1},
  };
  Open();
  for (const Laugh& laugh : laughs) {
    SCOPED_TRACE(laugh.animation);
    Tap("Room/Monkey");
    EXPECT_TRUE(Lion().BigBlockImage->IsActiveSelf());
    UntilHeard(laugh.clip);
    EXPECT_EQ(LionPlays(), laugh.animation);
    // Only the first laugh turns him round, with a scale of -1. The check after he is free makes
    // sure that the flip does not stay on him for the next laugh.
    EXPECT_EQ(Lion().Self().scale.x, laugh.facing);
    UntilLionFree();
    EXPECT_EQ(Lion().Self().scale.x, 1);
    EXPECT_FALSE(Lion().BigBlockImage->IsActiveSelf());
  }
  EXPECT_EQ(Hub().NewAnimNumber, 1);
  Tap("btnBack");
  Until("MainScreen");
}

TEST_F(LionsRoom, HeDancesToTheRadioAndIsFreeWhenTheDanceEnds) {
  Open();
  Tap("Room/Radio");
  UntilHeard("dance");
  EXPECT_TRUE(LionPlays().starts_with("Intro/Dance/"));
  EXPECT_TRUE(Lion().Radio->IsActiveSelf());
  UntilLionFree();
  EXPECT_FALSE(Lion().Radio->IsActiveSelf());
  EXPECT_FALSE(Lion().BlockImage->IsActiveSelf());
}

// Each tap plays the toy's own state and sound; the toys that keep a look (lamp, book, drawer, duck) change
// it.
TEST_F(LionsRoom, TheRoomsThingsAnswerEachTapByThemselves) {
  struct Tapped {
    const char* toy;
    const char* clip;
    const char* state;
  };
  // The order matters for the toys listed twice: the second row expects the state that follows
  // from the first, so Lamp_OFF is right only after Lamp_On.
  const Tapped table[] = {
      {"Room/Teddy", "teddy", "Teddy"},
      {"Room/Duck", "duck", "Duck_Tap1"},
      {"Room/Duck", "duck", "Duck_Tap2"},
      {"Room/PenStand", "pen_stand", "Pen_Stand"},
      {"Room/Lamp", "lamp", "Lamp_On"},
      {"Room/Lamp", "lamp", "Lamp_OFF"},
      {"BookShelf/Pot", "pot_2", "Sunflower"},
      {"BookShelf/Book", "pot_2", "Book_1"},
      {"BookShelf/Book", "pot_2", "Book_2"},
      {"Room/ChristmasTree", "tree", "Christmas_Tree"},
      {"Room/HangingLight", "bells", "Hanging_Light"},
  };
  Open();
  for (const Tapped& tapped : table) {
    SCOPED_TRACE(std::string(tapped.toy) + " " + tapped.state);
    TakeHeard();
    Tap(tapped.toy);
    Step();
    EXPECT_TRUE(Heard(tapped.clip));
    EXPECT_EQ(StateOf(tapped.toy), tapped.state);
    UntilInputAllowed();
    const std::string_view state = tapped.state;
    if (state.starts_with("Lamp_")) {
      EXPECT_EQ(Shown("Room/Lamp/Lamp_main/Lamp_Image/Light"), state == "Lamp_On");
    } else if (state.starts_with("Book_")) {
      // The names cross over: the object Book_2 shows after the state Book_1 and is hidden again
      // after the state Book_2.
      EXPECT_EQ(Shown("BookShelf/Book/Book_2"), state == "Book_1");
    } else if (state.starts_with("Duck_")) {
      EXPECT_EQ(Get("Room/Duck/DuckImage").scale.x, state == "Duck_Tap1" ? -1 : 1);
    }
  }
  EXPECT_TRUE(Shown("Room/ChristmasTree/Sparkle"));

  for (const char* clip : {"drawer_open", "drawer_close"}) {
    TakeHeard();
    Tap("Chest/Drawer");
    EXPECT_TRUE(Heard(clip));
    // The std::string makes this compare text, since two char pointers would compare addresses.
    // Shut is expected hidden after drawer_open and shown after drawer_close.
    EXPECT_EQ(Shown("Chest/Drawer/Shut"), clip == std::string("drawer_close"));
    UntilInputAllowed();
  }
}

// While he plays, the rest of what he plays with waits, but the room's own things answer; while he is away,
// nothing of his room answers, even scrolled back into view.
TEST_F(LionsRoom, ToysWaitWhileHePlaysAndAnswerNothingWhileHeIsAway) {
  Open();
  Tap("Flute");
  Until([&] { return !Shown("Flute"); });
  // Input has to be open here, or the silence of the trumpet and the monkey could come from the
  // input lock and not from the lion's playing.
  UntilInputAllowed();
  TakeHeard();
  Tap(CentreOf("Trumpet"));
  Tap(CentreOf("Room/Monkey"));
  Step();
  EXPECT_TRUE(Shown("Trumpet"));
  EXPECT_EQ(LionPlays(), "Music_Game/Tv_Flute");
  for (const char* clip : {"Lion_Trumpet", "monkey_jump"}) EXPECT_FALSE(Heard(clip)) << clip;
  Tap("Room/Teddy");
  EXPECT_TRUE(Heard("teddy"));
  UntilLionFree();

  Tap("TovinRoomBottompanel/btnFamily");
  Until(
      [] { return TovinRoomAnimations::LionsRoom() == PresentRoom::FamilyRoom && Lion().ButtonsClickable; });
  UntilInputAllowed();
  const Vec2 size = WindowSize();
  // Brings the lion's room back under the finger while he stays with the family: in a window 1000
  // wide the drag runs from x 850 to 250. Without it the toys could be silent just for being out
  // of view.
  Drag({size.x * 0.85f, size.y * 0.5f}, {size.x * 0.25f, size.y * 0.5f}, 1.5f);
  Wait(0.5f);
  TakeHeard();
  for (const char* toy : {"Room/Teddy", "Room/Duck", "Balls"}) Tap(toy);
  Step();
  for (const char* clip : {"teddy", "duck", "juggle"}) EXPECT_FALSE(Heard(clip)) << clip;
  EXPECT_TRUE(Shown("Balls"));

  Tap("btnBack");
  Until([] { return TovinRoomAnimations::LionsRoom() == PresentRoom::TovinRoom && Lion().ButtonsClickable; });
  UntilInputAllowed();
  TakeHeard();
  Tap("Room/Teddy");
  EXPECT_TRUE(Heard("teddy"));
}

// The game shows winter; the other seasons' things are the same room's, shown by their theme.
TEST_F(LionsRoom, TheOtherSeasonsThingsAnswerInTheirSeason) {
  StartIn(*this, "EN");
  // Set between the start and Open(), so the room is opened with this theme in force.
  Session::ActiveTheme = Themes::Other;
  Open();
  EXPECT_FALSE(IsVisible("Room/ChristmasTree"));
  const Animator& pumpkin = *Get("Room/Pumpkin").Get<Animator>();
  // The first tap only wakes it; then the lid opens and shuts in turn.
  for (const char* state : {"Closed", "Opening", "Closing"}) {
    TakeHeard();
    Tap("Room/Pumpkin");
    Step();
    EXPECT_TRUE(Heard("book"));
    EXPECT_EQ(pumpkin.StateName(), state);
    UntilInputAllowed();
  }
  Tap("Room/HalloweenCupboard");
  Step();
  EXPECT_EQ(StateOf("Room/HalloweenCupboard"), "Cupboard_Common");
  EXPECT_TRUE(Shown("HalloweenCupboard/Hal_Light"));
  // The first game ends here so that the next can start afresh for Easter. The pumpkin reference
  // belongs to the old game and must not be used below.
  Stop();

  StartIn(*this, "EN");
  Session::ActiveTheme = Themes::Easter;
  Open();
  const std::pair<const char*, const char*> easter[] = {
      {"Room/Egg_Desi", "Jump"}, {"Easter With Rabbit Egg", "Peek"}, {"Room/BucketRight", "Giftbox"}};
  for (const auto& [thing, state] : easter) {
    Tap(thing);
    Step(2);
    EXPECT_EQ(StateOf(thing), state) << thing;
    UntilInputAllowed();
  }
}

TEST_F(LionsRoom, AResizeOrAPauseWhileHePlaysLeavesNothingHeld) {
  Open();
  Tap("Sexophone");
  Until([&] { return !Shown("Sexophone"); });
  // The saxophone stays away for about 4 seconds, so the one-second wait and the pause both fall
  // while he is still playing.
  Resize(1024, 768);
  Wait(1);
  Pause();
  Step(30);
  Resume();
  Resize(2340, 1080);
  Until([&] { return Shown("Sexophone"); });
  UntilLionFree();
  EXPECT_FALSE(Lion().BlockImage->IsActiveSelf());
  EXPECT_TRUE(IsTappable("Sexophone"));
  Tap("Balls");
  Until([&] { return !Shown("Balls"); });
  Until([&] { return Shown("Balls"); });
  UntilLionFree();
}

// The lamp and the photos by the window's shape, after each resize, and the whole room mirrored.
class LionsRoomLayout : public LionsRoom, public testing::WithParamInterface<bool> {};

TEST_P(LionsRoomLayout, FollowsTheWindowsShape) {
  struct Layout {
    int width, height;
    float lampX, lampScale;
    // Mirrored positions are written out because they are not a plain change of sign: in the tall
    // window x goes from 50 to -20, and in the wide one it stays 20.
    Vec2 photos, mirroredPhotos;
  };
  const Layout table[] = {
      {1024, 768, 264, 0.8f, {50, -40}, {-20, -40}},  // a tall window, as the classes go
      {2340, 1080, 281, 1, {20, -40}, {20, -40}},
  };
  const bool mirrored = GetParam();
  StartIn(*this, "EN");
  TovinRoomAnimations::SwapSides(mirrored);
  Open();
  for (const Layout& layout : table) {
    SCOPED_TRACE(layout.width);
    Resize(layout.width, layout.height);
    Step();
    const Object& lamp = Get("Room/Lamp");
    EXPECT_FLOAT_EQ(lamp.anchoredPosition.x, mirrored ? -layout.lampX : layout.lampX);
    EXPECT_FLOAT_EQ(lamp.scale.x, layout.lampScale);
    EXPECT_EQ(Get("LeftSidePhotoPanel").anchoredPosition, mirrored ? layout.mirroredPhotos : layout.photos);
    for (const char* toy : kEveryToy) EXPECT_TRUE(IsTappable(toy)) << toy;
  }
  // From here on the window is still 2340 by 1080, the last row of the table, so these positions
  // hold for that shape.
  const Object& frames = Get("Room/LeftSidePhotoFrames");
  const Object& shelf = Get("Room/BookShelf");
  EXPECT_EQ(frames.pivot, mirrored ? Vec2(1, 1) : Vec2(0, 1));
  EXPECT_EQ(frames.anchoredPosition, mirrored ? Vec2(-20, -40) : Vec2(20, -40));
  EXPECT_EQ(shelf.anchorMin, mirrored ? Vec2(0, 0.5f) : Vec2(1, 0.5f));
  EXPECT_EQ(shelf.anchoredPosition, mirrored ? Vec2(35, -40) : Vec2(-35, -40));
  // Comparing with !mirrored asks for Frame1 left of Frame3 in the normal room and not left of it
  // in the mirrored one.
  EXPECT_EQ(Get("LeftSidePhotoPanel/Frame1").anchoredPosition.x <
                Get("LeftSidePhotoPanel/Frame3").anchoredPosition.x,
            !mirrored);
  EXPECT_EQ(Get("BookShelf/Pot").anchoredPosition.x < Get("BookShelf/Clock").anchoredPosition.x, !mirrored);
}

// Bool() gives false and then true, so the whole test runs once per side.
INSTANTIATE_TEST_SUITE_P(NormalAndMirrored, LionsRoomLayout, testing::Bool());

}  // namespace
}  // namespace tovin
