/*
 * Plays the lion's walks between his own room, the family room and the friends room in a running
 * game, and checks where he, the scroll, the sound and the keyboard focus end up. HubEvents notes
 * when a walk is announced and which room the lion counts as being in at that moment; PlayRooms
 * times walks from those notes, so a HubEvents has to exist before the walk it is to time. The
 * room state changes late in a walk, so the tests wait on it and on UntilIn before they read final
 * positions. RoomLionAlone adds listening to the clips he plays.
 */
#include <algorithm>
#include <iterator>
#include <set>

#include "app/audio/bg_music_controller.h"
#include "app/display/resolution_detector.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/input/selection.h"
#include "engine/ui/button.h"
#include "playroom/cast/lion_chain.h"
#include "playroom/cast/room_lion.h"
#include "playroom/friends/friends_room.h"
#include "playroom/hub/tovin_room_animations.h"
#include "playroom/screen/rooms_screen.h"
#include "playtest/monkey.h"
#include "rooms_test.h"

namespace tovin {
namespace {

constexpr const char* kScreen = RoomsScreen::kScreenName;
constexpr float kFrame = 1 / 60.f;

// What the hub tells the other rooms, and when.
struct HubEvents : Tracked {
  // The event is a string literal, so nothing owns it. The state is read inside the callback, so
  // it shows the room he is leaving, not the one he is bound for.
  struct Heard {
    const char* event;
    float seconds;
    PresentRoom state;
    double at;
  };
  std::vector<Heard> heard;

  // The callbacks keep this object's address and a reference to the driver, so the object must not
  // be moved and the driver must outlive the subscriptions.
  explicit HubEvents(const Driver& driver) {
    TovinRoomAnimations::SetsOffToFamily().Add(this, [this, &driver](float seconds) {
      heard.push_back({"family", seconds, TovinRoomAnimations::LionsRoom(), driver.Time()});
    });
    TovinRoomAnimations::SetsOffToFriends().Add(this, [this, &driver](float seconds) {
      heard.push_back({"friends", seconds, TovinRoomAnimations::LionsRoom(), driver.Time()});
    });
    // The way home is announced without a duration; the 0 stored for it is a filler, not a length
    // to compare with.
    TovinRoomAnimations::SetsOffHome().Add(this, [this, &driver] {
      heard.push_back({"close", 0, TovinRoomAnimations::LionsRoom(), driver.Time()});
    });
  }
};

class PlayRooms : public RoomsTest {
 protected:
  // In keyboard mode, its help put away.
  void OpenByKeyboard() {
    options.keyboard = true;
    options.returning = true;
    StartIn(*this, "EN");
    // Escape must reach the help, so it is pressed once the help is on top and has had a second to
    // settle.
    Until([this] { return Top() == "KeyBoardIntialHelp"; });
    Wait(1);
    PressKey("escape");
    Open();
  }
  // Until the walk that has begun ends, and how long it took from its start.
  double WalkTo(PresentRoom room, const HubEvents& events) {
    // Needs a walk already noted in events, as back() on an empty list is undefined. If the lion
    // already counts as being in the room, the wait ends at once and the result is no walk's
    // length.
    Until([room] { return Room() == room; });
    return Time() - events.heard.back().at;
  }
  static PresentRoom Room() { return TovinRoomAnimations::LionsRoom(); }
  static Object& LionBody() { return Lion().Self(); }
  // Zero is home, positive values lie towards the family room (1150 there) and negative ones
  // towards the friends room (-1200 there).
  static float ContentX() { return RoomsScreen::Instance->screen_Main->anchoredPosition.x; }
  // How tall the lion stands beside Pella, once he has walked into the friends room.
  float LionToPella() {
    // The button is in the lion's own room, so he must be at home when this is called, and the
    // caller has to bring him back before calling it again. Dividing one world scale by the other
    // cancels whatever scale the window gives both.
    TapWhenReady("TovinRoomBottompanel/btnFriends");
    UntilIn(PresentRoom::FriendsRoom);
    return Get("Tovin").WorldScale().y / Get("FriendsPanel/Floor/Pella").WorldScale().y;
  }
};

TEST_F(PlayRooms, WalksTakeTheirTimeWithTheScrollFollowingAndTheRoomsCloseOnlyFromTheLionsOwn) {
  Open();
  HubEvents events(*this);
  TapWhenReady("TovinRoomBottompanel/btnFamily");
  Until([&] { return !events.heard.empty(); });
  EXPECT_FLOAT_EQ(events.heard[0].seconds, 3.8f);
  EXPECT_EQ(events.heard[0].state, PresentRoom::TovinRoom) << "the state changes only when the walk ends";
  Wait(2.2f);
  // Of the 2.2 s waited, 0.3 s pass before the scroll moves, which leaves 1.9 of its 3.8 s: half
  // the way, or 575. It covers about 5 units a frame, so the tolerance of 10 allows two frames.
  EXPECT_NEAR(ContentX(), 1150 * 1.9f / 3.8f, 10)
      << "the scroll sets off 0.3 s after the lion, and follows him";
  EXPECT_NEAR(WalkTo(PresentRoom::FamilyRoom, events), 3.8, 2 * kFrame);
  EXPECT_EQ(LionBody().anchoredPosition, Vec2(-870, -195));
  // The lion arrives at 3.8 s while the scroll, 0.3 s behind, is still moving, so its exact
  // resting place is compared after this wait.
  UntilIn(PresentRoom::FamilyRoom);
  EXPECT_FLOAT_EQ(ContentX(), 1150);
  EXPECT_TRUE(IsTappable("TovinButton"));

  TapWhenReady("FamilyRoomBottompanel/btnFriends");
  Until([&] { return events.heard.size() == 2; });
  EXPECT_FLOAT_EQ(events.heard[1].seconds, 7.1f);
  EXPECT_EQ(events.heard[1].state, PresentRoom::FamilyRoom);
  EXPECT_NEAR(WalkTo(PresentRoom::FriendsRoom, events), 7.1, 2 * kFrame);
  UntilIn(PresentRoom::FriendsRoom);
  EXPECT_FLOAT_EQ(ContentX(), -1200);

  // The back key takes him home: he reaches his place after 3.8 s, the scroll its own after 4.1 s.
  PressKey("escape");
  // No wait is needed, as the key press announces the walk itself. The assertion stops the test
  // before an older walk's start could be taken for this one's, and the std::string makes it
  // compare text, not pointers.
  ASSERT_EQ(events.heard.back().event, std::string("close"));
  EXPECT_EQ(events.heard.back().state, PresentRoom::FriendsRoom);
  // On the way home the state follows the scroll, not the lion: at 3.8 s he stands in his place
  // but still counts as being in the friends room, and the change comes at 4.1 s.
  Until([] { return LionBody().anchoredPosition == Vec2(0, -190); });
  EXPECT_NEAR(Time() - events.heard.back().at, 3.8, 2 * kFrame);
  EXPECT_EQ(Room(), PresentRoom::FriendsRoom);
  EXPECT_NEAR(WalkTo(PresentRoom::TovinRoom, events), 4.1, 2 * kFrame);
  EXPECT_FLOAT_EQ(ContentX(), 0);
  EXPECT_TRUE(IsTappable("Ray_Tummy")) << "at home his touch zones answer again";
  UntilIn(PresentRoom::TovinRoom);
  EXPECT_FALSE(IsVisible("BlockImage"));

  TapWhenReady("btnBack");
  Until("MainScreen");
  // The three are the walks to family, to friends and home; a fourth would come from the press
  // just made.
  EXPECT_EQ(events.heard.size(), 3u) << "from his own room the rooms close and he walks nowhere";
  // The home screen, hidden under the rooms, is back whole, and opens them again.
  TapWhenReady("TovinRoomBtn");
  Until(kScreen);
}

TEST_F(PlayRooms, APressForTheRoomTheLionIsAlreadyInIsRefused) {
  Open();
  TapWhenReady("TovinRoomBottompanel/btnFamily");
  UntilIn(PresentRoom::FamilyRoom);
  // Subscribed after he has arrived, so the walk here is not noted and any entry must come from
  // the refused press.
  HubEvents events(*this);
  // Its button in the lion's room is out of sight but can still be reached from the keyboard.
  Get("TovinRoomBottompanel/btnFamily").Get<Button>()->OnSubmit();
  Wait(1);
  EXPECT_TRUE(events.heard.empty());
  EXPECT_TRUE(Lion().ButtonsClickable)
      << "a walk that the room would not answer would lock the buttons for good";
  TapWhenReady("btnBack");
  UntilIn(PresentRoom::TovinRoom);
}

TEST_F(PlayRooms, BackPressesResizesAndPausesDuringAWalkLeaveNothingStuck) {
  Open();
  TapWhenReady("TovinRoomBottompanel/btnFriends");
  Wait(1);
  PressKey("escape");  // Refused while he walks.
  Resize(1024, 768);
  Pause();
  Wait(2);
  Resume();
  // A bare tap at the button's place lands in the middle of the walk, without waiting for the
  // button to be ready.
  Tap(CentreOf("btnBack"));
  UntilIn(PresentRoom::FriendsRoom);
  EXPECT_FLOAT_EQ(ContentX(), -1200);

  TapWhenReady("FrinedsRoomBottompanel/btnFamily");
  Wait(3);
  Resize(2340, 1080);
  PressKey("escape");
  // This comes to 4.85 s: 0.75 s allowed before the walk, its 7.1 s and the scroll's lag of 0.3 s,
  // less the 3 s already waited and a further 0.3 s, so that the 0.15 s drag is made just before
  // the scroll arrives.
  Wait(0.75f + 7.1f + 0.3f - 3 - 0.3f);
  Drag(CentreOf("Rooms"), CentreOf("Rooms") - Vec2(500, 0), 0.15f);  // Flung away as the scroll arrives.
  UntilIn(PresentRoom::FamilyRoom);
  Wait(1);
  EXPECT_FLOAT_EQ(ContentX(), 1150) << "the scroll follows the walk, whatever a finger does";
  PressKey("escape");
  Wait(2);
  Resize(1136, 640);
  UntilIn(PresentRoom::TovinRoom);
  PressKey("escape");
  Until("MainScreen");
}

TEST_F(PlayRooms, OnSquarerScreensTheLionWalksSmallerAndStopsAmongTheFriendsRoomsThingsAsOnALongOne) {
  Open();
  // Measured before any resize, as the yardstick for the squarer window.
  const float onALongWindow = LionToPella();
  TapWhenReady("btnBack");
  UntilIn(PresentRoom::TovinRoom);

  Resize(1024, 768);
  ASSERT_TRUE(IsTallClass(ResolutionDetector::screenType));
  const float fit = Get("FriendsPanel").scale.x;
  // With a scale near 1 the comparisons below would hold even if the lion ignored how far the room
  // is drawn in.
  ASSERT_LT(fit, 0.9f) << "the friends room is drawn in on a squarer window";
  // He is drawn in as his own room is, a little narrower than theirs: within a twentieth (not a third
  // taller).
  EXPECT_NEAR(LionToPella() / onALongWindow, 1, 0.05f) << "as tall beside his friends as on a long window";
  EXPECT_FLOAT_EQ(LionBody().scale.x, TovinScaleFor(ResolutionDetector::screenType));
  // The 330 from the room's middle shrinks with the room: at a fit of 0.5 it would be 165.
  EXPECT_EQ(LionBody().anchoredPosition, FriendsStop(1200, 330 * fit, ResolutionDetector::screenType, fit))
      << "he stops as far from the room's middle as its things are drawn in, clear of the cupboard";
  TapWhenReady("btnBack");
  UntilIn(PresentRoom::TovinRoom);
  EXPECT_FLOAT_EQ(LionBody().scale.x, 1) << "home at his own size, whatever the screen";
}

TEST_F(PlayRooms, AResizeBringsTheLionsRoomBackIntoViewButLeavesTheScrollWhereTheChildPutItAtHome) {
  Open();
  Drag(CentreOf("Rooms"), CentreOf("Rooms") + Vec2(300, 0), 0.4f);
  // Gives the scroll time to come to rest, so that any later change is due to the resize.
  Wait(3);
  const float scrolled = ContentX();
  EXPECT_GT(scrolled, 50);
  Resize(1024, 768);
  Wait(1);
  EXPECT_NEAR(ContentX(), scrolled, 1);

  Resize(1136, 640);
  // Drags the other way, to undo the earlier drag before the button is looked for.
  Drag(CentreOf("Rooms"), CentreOf("Rooms") - Vec2(300, 0), 0.4f);
  TapWhenReady("TovinRoomBottompanel/btnFriends");
  UntilIn(PresentRoom::FriendsRoom);
  Drag(CentreOf("Rooms"), CentreOf("Rooms") - Vec2(250, 0), 0.4f);
  Wait(2);
  // The drag must carry the scroll well past -1200, or its return after the resize would prove
  // nothing.
  EXPECT_LT(ContentX(), -1300);
  Resize(1024, 768);
  Wait(0.6f);
  EXPECT_FLOAT_EQ(ContentX(), -1200);
}

TEST_F(PlayRooms, TheMusicFallsSilentWhileTheRoomsAreOpenAndComesBackAfter) {
  Open();
  const Ref<AudioSource> music = BgMusicController::_instance->_Music;
  // The volume is compared exactly, so any fade must have ended by now.
  Wait(0.5f);
  EXPECT_FLOAT_EQ(music->volume, 0);
  TapWhenReady("btnBack");
  Until("MainScreen");
  Wait(0.5f);
  EXPECT_FLOAT_EQ(music->volume, 1);
}

}  // namespace
}  // namespace tovin

namespace tovin {
namespace {

class RoomLionAlone : public PlayRooms {
 protected:
  // The clips heard over so many seconds, in order.
  std::vector<std::string> Listen(float seconds) {
    std::vector<std::string> heard;
    // Clips are collected every half second, which keeps their order. A length that is no multiple
    // of 0.5 is rounded up: 0.7 waits a whole second.
    for (float waited = 0; waited < seconds; waited += 0.5f) {
      Wait(0.5f);
      for (std::string& clip : TakeHeard()) heard.push_back(std::move(clip));
    }
    return heard;
  }
};

TEST_F(RoomLionAlone, LeftAloneAtHomeHeGreetsAndAsksOnceWhetherTheChildRemembersHisName) {
  Open();
  // Drops what was heard while the rooms opened, so that the list starts with him left alone.
  TakeHeard();
  const std::vector<std::string> heard = Listen(150);
  const std::vector<std::string> lines = {"room_tv_hi_im_tovin", "room_tv_hi",
                                          "room_tv_do_you_remember_my_name", "room_tv_yes_i_am_tovin"};
  std::vector<std::string> spoken;
  // Keeps the four lines and drops every other clip, so sounds between them do not upset the order
  // compared below.
  std::ranges::copy_if(heard, std::back_inserter(spoken), [&](const std::string& clip) {
    return std::ranges::find(lines, clip) != lines.end();
  });
  // Must be an assertion that stops the test, since begin() + 4 would run past the end of a
  // shorter list.
  ASSERT_GE(spoken.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(spoken.begin(), spoken.begin() + 4), lines);
  EXPECT_EQ(std::ranges::count(spoken, "room_tv_yes_i_am_tovin"), 1) << "he spells his name once a visit";
  EXPECT_TRUE(Lion().ButtonsClickable);
}

TEST_F(RoomLionAlone, ATouchOnHimAtHomeIsAnsweredAndStartsHisCountAfresh) {
  Open();
  Wait(7);
  // The count has to be above zero before the touch, or finding zero afterwards would not show a
  // fresh start.
  EXPECT_GT(Lion().TovinIdleAnimCounter, 0);
  TapWhenReady("Ray_Tummy");
  const std::string reaction = Lion().lionSkeleton->Current();
  // Compares the start of the name, which leaves open which of the tummy animations is played.
  EXPECT_TRUE(reaction.starts_with("Intro/Tovin_Room_Touch/Touch_Tummy")) << reaction;
  Until([] { return Lion().lionSkeleton->Current() == "Room_Game/Tv_N_Idle"; });
  EXPECT_EQ(Lion().TovinIdleAnimCounter, 0);
}

}  // namespace
}  // namespace tovin

namespace tovin {
namespace {

// The name routine plays its second line when the first animation ends, which would cut the first line off.
TEST_F(RoomLionAlone, InEveryLanguageHeSaysEachLineAndTheNameRoutinesLinesEndWithinTheirAnimations) {
  for (const std::string& language : OfferedLanguages()) {
    SCOPED_TRACE(language);
    // A new game is started for each language, so the skeleton and the lines are looked up again
    // inside the loop and must not be kept across a Stop.
    Stop();
    StartIn(*this, language);
    TapWhenReady("TovinRoomBtn");
    Until(kScreen);
    const Skeleton& skeleton = *Lion().lionSkeleton;
    // A null animation means that the line's length is not checked.
    const std::pair<const RoomLine*, const char*> lines[] = {
        {&Lion().Touch_Hi_iam_Tovin, nullptr},
        {&Lion().Touch_Hi, nullptr},
        {&Lion().DoYouRemember, lion_chain::kAskName},
        {&Lion().IamTovin, lion_chain::kSpellName},
    };
    for (const auto& [line, animation] : lines) {
      const AudioClip clip = line->Clip();
      ASSERT_TRUE(clip) << line->Id();
      // English clips carry no language ending, so the check would fail on them.
      if (language != "EN") {
        EXPECT_TRUE(clip.Name().ends_with("_" + language)) << clip.Name();
      }
      if (animation) {
        EXPECT_LE(clip.Length(), skeleton.Duration(animation)) << line->Id();
      }
    }
  }
}

}  // namespace
}  // namespace tovin

namespace tovin {
namespace {

// Toddlers let loose in the rooms, one after another: between them they take the lion to every room and home
// again, and none of them gets the rooms stuck.
TEST_F(PlayRooms, MonkeysLetLooseInTheRoomsTakeTheLionToEveryRoom) {
  const std::set<std::string> everywhere = {"family", "friends", "close"};
  std::set<std::string> walks;
  // Stops at the first seed by which all three kinds of walk have been seen, and gives up after
  // 40, when the comparison after the loop fails.
  for (std::uint32_t seed = 1; seed <= 40 && walks != everywhere; ++seed) {
    Stop();
    Open();
    // A walk once begun always ends in its room: nothing can leave the rooms meanwhile.
    const HubEvents events(*this);
    Monkey monkey(*this, seed);
    // The seed is printed on failure, so that one monkey can be let loose again alone.
    EXPECT_NO_THROW(monkey.Play(1)) << seed;
    // The set holds strings, so walks of the same kind count once, whichever monkey made them.
    for (const HubEvents::Heard& heard : events.heard) walks.insert(heard.event);
  }
  EXPECT_EQ(walks, everywhere);
}

}  // namespace
}  // namespace tovin

namespace tovin {
namespace {

TEST_F(PlayRooms, WithTheKeyboardTheFocusGoesToTheWayOnFromEachRoomAndTheBackButtonLeadsDownToIt) {
  OpenByKeyboard();
  TapWhenReady("TovinRoomBottompanel/btnFamily");
  UntilIn(PresentRoom::FamilyRoom);
  Object& across = Get("FamilyRoomBottompanel/btnFriends");
  EXPECT_EQ(Selection::Current(), &across);
  EXPECT_EQ(Get("btnBack").Get<Button>()->down, across.Get<Button>());

  // Return presses the button that has the focus, so this walk also shows that the focus is of
  // use, not merely in the right place.
  PressKey("return");
  UntilIn(PresentRoom::FriendsRoom);
  EXPECT_EQ(Selection::Current(), &Get("FrinedsRoomBottompanel/btnFamily"));
  PressKey("escape");
  UntilIn(PresentRoom::TovinRoom);
  EXPECT_EQ(Selection::Current(), &Get("TovinRoomBottompanel/btnFamily"));
}

}  // namespace
}  // namespace tovin

namespace tovin {
namespace {

// The rooms beside the lion's lie on in the scroll, out of view or half in it: the arrows must not frame
// their things, which a press would play with where the lion is not.
TEST_F(PlayRooms, TheArrowsStayInTheRoomTheLionIsIn) {
  OpenByKeyboard();
  // The order matters: each visit's button belongs to the room where the visit before it ended.
  // The parts are the objects whose contents the focus may frame there.
  const struct {
    const char* button;  // What takes him there from where he is.
    PresentRoom room;
    std::vector<const char*> parts;
  } visits[] = {
      {nullptr, PresentRoom::TovinRoom, {"TovinRoom", "TovinRoomBottompanel"}},
      {"TovinRoomBottompanel/btnFamily", PresentRoom::FamilyRoom, {"FamilyRoom", "TovinRoomLion"}},
      {"FamilyRoomBottompanel/btnFriends", PresentRoom::FriendsRoom, {"FriendsRoom", "TovinRoomLion"}}};
  for (const auto& visit : visits) {
    SCOPED_TRACE(static_cast<int>(visit.room));
    if (visit.button) TapWhenReady(visit.button);
    UntilIn(visit.room);
    // Focus carries over from one key to the next. The six presses left outnumber the four right
    // before them, so both sides of the room are pushed against, with steps up and down between.
    for (const char* key : {"right", "right", "right", "right", "down", "left", "left", "left", "left",
                            "left", "left", "up", "right", "right", "down", "right", "right", "right"}) {
      PressKey(key);
      const Ref<Object> framed = Selection::Current();
      ASSERT_TRUE(framed);
      // The back button lies outside the listed parts but may be framed in every room.
      const bool inTheRoom =
          framed == &Get("btnBack") ||
          std::ranges::any_of(visit.parts, [&](const char* part) { return framed->IsInside(Get(part)); });
      EXPECT_TRUE(inTheRoom) << key << " framed " << framed->Path();
    }
  }
}

TEST_F(RoomLionAlone, HisAnimationsEventsPlayTheInstrumentsAndHisLaughsOnlyWhereTheyBelong) {
  Open();
  struct Case {
    const char* event;
    const char* animation;
    const char* heard;  // Empty: nothing.
  };
  // Event and animation together decide the clip: "Flute" sounds in the flute animation and is
  // silent in the friends one. The numbers need not agree either, as "Bugle_1" plays
  // "Lion_Bugle_2".
  const Case cases[] = {
      {"Flute", "Music_Game/Tv_Flute", "Lion_Flute"},
      {"Bugle_1", "Music_Game/Tv_Front_Bugal", "Lion_Bugle_2"},
      {"Sax", "Music_Game/Tv_Sexophone", "Lion_Sax"},
      {"Trumpet_2", "Music_Game/Tv_Trumpet", "Lion_Trumpet_2"},
      {"RoomGame/Friends/Laugh_bestfrd", "Room_Game/Friends/Tv_N_They are my best friends, just_L",
       "Lion_Laugh_Bestfriends"},
      {"Flute", "Room_Game/Friends/Tv_N_They are my best friends, just_L", ""},
      {"RoomGame/Friends/Laugh_always", "Room_Game/Friends/Tv_N_This is Quindle Hes always",
       "Lion_Laugh_Always"},
      {"N2/Tv_N_Tease", "N2/Tv_N_Tease_01", "Lion_Tease"},
      {"RoomGame/Friends/Laugh_bestfrd", "Music_Game/Tv_Flute", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.event) + " in " + c.animation);
    // Silences and forgets the case before, so its clip cannot be counted in this one.
    Lion().audioSource->Stop();
    TakeHeard();
    // Calls the handler directly with both names, so the animation itself need not be playing.
    Lion().TovinEventCallBacks(c.event, c.animation);
    Step();
    const std::vector<std::string> heard = TakeHeard();
    if (*c.heard) {
      EXPECT_EQ(heard, std::vector<std::string>{c.heard});
    } else {
      EXPECT_TRUE(heard.empty());
    }
  }
}

}  // namespace
}  // namespace tovin
