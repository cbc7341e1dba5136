// The friends room played by pointer input from the home screen: the lion's two ways of showing his friends,
// Quindle's late entry, the dances that come when the room is quiet, the toys, and leaving at awkward
// moments.
#include "playroom/friends/friends_room.h"

#include <algorithm>
#include <tuple>

#include "app/navigation/input_lock.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "playroom/cast/room_audio.h"
#include "playroom/cast/room_lion.h"
#include "playroom/hub/tovin_room_animations.h"
#include "playroom/screen/rooms_screen.h"
#include "rooms_test.h"

namespace tovin {
namespace {

constexpr const char* kScreen = RoomsScreen::kScreenName;
constexpr const char* kWhereIsQuindle = "Room_Game/Friends/Tv_N_This is.. wait where did Quindle go";
constexpr const char* kOneByOne = "Room_Game/N/Tv_N_This is Pella the Rabbit";
constexpr const char* kLetsMeet = "Room_Game/Friends/Tv_N_Lets meet my amazing friends";
constexpr const char* kCallToDance = "Room_Game/Friends/Tv_N_Hey Friends Lets dance";
constexpr float kWalkFromHome = 3.8f;

enum class Intro { OneByOne, AllThere, QuindleLate };

class FriendsRoomTest : public RoomsTest {
 protected:
  static FriendsRoom& Room() { return *Scene::FindComponent<FriendsRoom>(); }
  static std::string LionPlays() { return Lion().lionSkeleton->Current(); }
  std::string Plays(std::string_view name) const { return Get(name).Get<Skeleton>()->Current(); }
  static bool InTheRoom() { return IsIn(PresentRoom::FriendsRoom); }

  // Walks in from the lion's room, drawing each way of showing the friends from a fresh seed until `wanted`
  // comes up, and going home again in between.
  void WalkInFor(Intro wanted) {
    for (uint64_t seed = 1; seed < 40; ++seed) {
      Random::Seed(seed);
      TapWhenReady("TovinRoomBottompanel/btnFriends");
      Until([] { return Room().IntroRuns(); });
      Until([] {
        const std::string lion = LionPlays();
        return lion == kOneByOne || lion == kLetsMeet;
      });
      const Intro drawn = LionPlays() == kOneByOne             ? Intro::OneByOne
                          : FriendsRoom::QuindleWaitsOutside() ? Intro::QuindleLate
                                                               : Intro::AllThere;
      if (drawn == wanted) return;
      Until(InTheRoom);
      UntilInputAllowed();
      TapWhenReady("btnBack");
      Until([] {
        return TovinRoomAnimations::LionsRoom() == PresentRoom::TovinRoom && Lion().ButtonsClickable;
      });
    }
    FAIL() << "no seed gave that introduction";
  }
  void UntilIntroEnds() {
    Until(InTheRoom);
    Until([] { return !Room().IntroRuns(); }, 40);
  }
  // Whether a clip whose name holds these words has started since the last look.
  bool HeardSome(std::string_view words) {
    return std::ranges::any_of(
        TakeHeard(), [&](const std::string& clip) { return clip.find(words) != std::string::npos; });
  }
  void UntilDanceCalled() {
    Until([] { return LionPlays() == kCallToDance; }, 40);
  }
};

TEST_F(FriendsRoomTest, TheLionShowsHisFriendsOneByOneOrAllAtOnceAndQuindleBurstsInWhenHeWasAway) {
  Open();
  // The intro begins half a second before the walk ends, and the panel comes up after it.
  TapWhenReady("TovinRoomBottompanel/btnFriends");
  const double pressed = Time();
  Until([] { return Room().IntroRuns(); });
  const Ref<Object> panel = Get(kScreen).FindBelow("FrinedsRoomBottompanel");
  EXPECT_FLOAT_EQ(panel->anchoredPosition.y, -150);
  Until(InTheRoom);
  EXPECT_NEAR(Time() - pressed, 0.75 + kWalkFromHome + 1.3, 0.1) << "the panel is up 1.3 s after the walk";
  EXPECT_FLOAT_EQ(panel->anchoredPosition.y, 0);
  EXPECT_TRUE(Room().ToysAnswer());
  UntilIntroEnds();
  TapWhenReady("btnBack");
  Until([] { return TovinRoomAnimations::LionsRoom() == PresentRoom::TovinRoom && Lion().ButtonsClickable; });

  WalkInFor(Intro::OneByOne);
  Until([&] { return Plays("Pella") == "Room_Game/N/Px_N_This is Pella the Rabbit"; });
  UntilHeard("room_friends_pella_the_rabbit");
  EXPECT_EQ(Room().StateOf("Pella"), CharacterState::Intro);
  UntilHeard("room_friends_sorra_the_cat");
  UntilHeard("room_friends_quindle_the_bear");
  UntilHeard("room_friends_my_name_is_tovin");
  UntilIntroEnds();
  for (const char* pal : {"Pella", "Sorra", "Quindle"})
    EXPECT_EQ(Room().StateOf(pal), CharacterState::Idle) << pal;
  TapWhenReady("btnBack");
  Until([] { return TovinRoomAnimations::LionsRoom() == PresentRoom::TovinRoom && Lion().ButtonsClickable; });

  WalkInFor(Intro::QuindleLate);
  const Ref<Object> quindle = Get("FriendsPanel/Floor/Quindle");
  EXPECT_FLOAT_EQ(quindle->anchoredPosition.x, 1200) << "off screen to the right";
  Until([] { return LionPlays() == kWhereIsQuindle; }, 20);
  UntilHeard("room_friends_where_is_quindle");
  const double asked = Time();
  Until([&] { return Plays("Quindle") == "Room_Game/Q1_N_Entry_Left"; });
  EXPECT_NEAR(Time() - asked, 3, 0.05) << "2 s of looking about, then a second's wait";
  EXPECT_FALSE(FriendsRoom::QuindleWaitsOutside());
  // Half way through his slide in from the right he runs to the left, his dust behind him.
  const float parked = quindle->anchoredPosition.x;
  Wait(0.15f);
  const Ref<Skeleton> bear = quindle->Get<Skeleton>();
  const auto x = [&](std::string_view part) { return bear->BoneToWorld(part).value().origin.x; };
  EXPECT_LT(quindle->anchoredPosition.x, parked);
  EXPECT_LT(x("nose"), x("hips")) << "facing the way he runs";
  EXPECT_GT(x("dash"), x("hips")) << "the dust behind him";
  Wait(0.2f);
  EXPECT_FLOAT_EQ(quindle->anchoredPosition.x, FriendsRoom::QuindlesPlace());
  EXPECT_EQ(Plays("Quindle"), "N2/Q1_Tease_P");
  UntilHeard("room_friends_this_is_quindle");
  UntilHeard("room_friends_best_friends");
  UntilIntroEnds();
  for (const char* pal : {"Pella", "Sorra", "Quindle"})
    EXPECT_EQ(Room().StateOf(pal), CharacterState::Idle) << pal;
}

// Left in his introduction by a tap, Quindle would hold his last pose for good; he idles with the others.
TEST_F(FriendsRoomTest, ATapDuringTheIntroEndsItAndEveryFriendIdlesAgain) {
  Open();
  WalkInFor(Intro::QuindleLate);
  Until([] { return Room().StateOf("Quindle") == CharacterState::Intro; }, 20);
  Until(InTheRoom);
  TapWhenReady("Sorra");
  EXPECT_FALSE(Room().IntroRuns());
  EXPECT_EQ(Room().StateOf("Sorra"), CharacterState::SelfIntro);
  EXPECT_EQ(Room().StateOf("Quindle"), CharacterState::Idle);
  Wait(0.35f);
  EXPECT_FLOAT_EQ(Get("FriendsPanel/Floor/Quindle").anchoredPosition.x, FriendsRoom::QuindlesPlace());
  // Quindle's idle goes round, rather than holding its last pose.
  int idles = 0;
  OnEachFrame([&] {
    if (Plays("Quindle") == "Idle_EB") ++idles;
  });
  Wait(10);
  OnEachFrame({});
  EXPECT_GT(idles, 0);
  UntilHeard("room_friends_im_sorra");
  // Her line over, she idles and the dance is called 1 s plus 10 s later.
  UntilDanceCalled();
}

TEST_F(FriendsRoomTest, AfterAQuietSpellAllFourDanceTheThreeSetsInTurnAndTheToysWait) {
  Open();
  WalkInFor(Intro::AllThere);
  UntilIntroEnds();
  const double ended = Time();
  for (const char* set : {"Dance_HipMove", "Dance_Legs_Up_Penguin", "Jump_Dance"}) {
    UntilDanceCalled();
    if (std::string(set) == "Dance_HipMove") {
      EXPECT_NEAR(Time() - ended, 11, 0.05);
    }
    EXPECT_TRUE(FriendsRoom::FriendsAreDancing());
    const std::string start = std::string("Room_Game/Dance/") + set + "_P";
    Until([&] { return LionPlays() == start; });
    for (const char* pal : {"Pella", "Sorra", "Quindle"}) EXPECT_EQ(Plays(pal), start) << pal;
    UntilHeard("DanceLoop");
    // The toys and the other room's button wait for the dance to end.
    if (std::string(set) == "Dance_HipMove") {
      UntilInputAllowed();
      TakeHeard();
      Tap("FriendsPanel/SmallCar");
      Tap("FrinedsRoomBottompanel/btnFamily");
      Step();
      EXPECT_NE(Get("FriendsPanel/SmallCar").Get<Animator>()->StateName(), "Car");
      EXPECT_EQ(TovinRoomAnimations::LionsRoom(), PresentRoom::FriendsRoom);
      EXPECT_TRUE(FriendsRoom::FriendsAreDancing());
    }
    const std::string closing = std::string("Room_Game/Dance/") + set + "_R";
    Until([&] { return LionPlays() == closing; }, 30);
    for (const char* pal : {"Pella", "Sorra", "Quindle"}) EXPECT_EQ(Plays(pal), closing) << pal;
    EXPECT_TRUE(FriendsRoom::FriendsAreDancing()) << "until the closing step ends";
    Until([] { return !FriendsRoom::FriendsAreDancing(); });
    EXPECT_EQ(LionPlays(), "Room_Game/Tv_N_Idle");
  }
  // Then the room is the child's again.
  UntilInputAllowed();
  TapWhenReady("FrinedsRoomBottompanel/btnFamily");
  Until([] { return TovinRoomAnimations::LionsRoom() == PresentRoom::FamilyRoom; });
}

// A dance lasts over 30 s and comes back every 37 s in a quiet room: a tap on a friend or the way back must
// end it, or the child is held in the room until it is over.
TEST_F(FriendsRoomTest, ATapOnAFriendOrTheWayBackEndsADance) {
  struct Way {
    const char* name;
    bool byKey;
    bool leaves;
  };
  for (const Way way : {Way{"Pella", false, false}, Way{"TovinButton", false, false},
                        Way{"btnBack", false, true}, Way{"escape", true, true}}) {
    SCOPED_TRACE(way.name);
    Stop();
    Open();
    TapWhenReady("TovinRoomBottompanel/btnFriends");
    UntilIntroEnds();
    UntilDanceCalled();
    Until([] { return LionPlays() == "Room_Game/Dance/Dance_HipMove_P"; });
    UntilInputAllowed();
    way.byKey ? PressKey(way.name) : Tap(way.name);
    Wait(1);
    EXPECT_FALSE(FriendsRoom::FriendsAreDancing());
    for (const char* pal : {"Pella", "Sorra", "Quindle"})
      EXPECT_EQ(Plays(pal).find("Room_Game/Dance/"), std::string::npos) << pal << " dances on";
    if (way.leaves) {
      Until(
          [] {
            return TovinRoomAnimations::LionsRoom() == PresentRoom::TovinRoom && Lion().ButtonsClickable;
          },
          15);
      const Ref<AudioSource>& music = RoomAudio::Instance->audioSource;
      EXPECT_FALSE(music->IsPlaying() && music->clip.Name().find("DanceLoop") != std::string::npos);
      PressKey("escape");
      Until("MainScreen");
    } else if (std::string(way.name) == "Pella") {
      EXPECT_EQ(Room().StateOf("Pella"), CharacterState::SelfIntro) << "she answers the tap";
    } else {
      EXPECT_EQ(LionPlays().find("Room_Game/Dance/"), std::string::npos);
    }
  }
}

// A dance that begins in the moment between a press of a room button and the lion setting off would be
// stopped with the room still marked as dancing, and every room button refused for the rest of the run.
TEST_F(FriendsRoomTest, ADanceCutShortByTheLionLeavingFreesTheButtons) {
  Open();
  WalkInFor(Intro::AllThere);
  UntilIntroEnds();
  // The call to dance comes 11 s after the intro; press half a second before it.
  Wait(10.5f);
  ASSERT_TRUE(Room().DanceWaits());
  ASSERT_FALSE(FriendsRoom::FriendsAreDancing());
  Tap("FrinedsRoomBottompanel/btnFamily");
  Until([] { return TovinRoomAnimations::LionsRoom() == PresentRoom::FamilyRoom && Lion().ButtonsClickable; },
        20);
  EXPECT_FALSE(FriendsRoom::FriendsAreDancing());
  EXPECT_NE(LionPlays(), kCallToDance);
  TapWhenReady("btnBack");
  Until([] { return TovinRoomAnimations::LionsRoom() == PresentRoom::TovinRoom && Lion().ButtonsClickable; });
  PressKey("escape");
  Until("MainScreen");
}

struct ToyTap {
  const char* toy;
  const char* state;
  const char* clip;
  bool putsTheDanceOff = true;
};

TEST_F(FriendsRoomTest, EveryToyPlaysAndSoundsAndPutsTheDanceOff) {
  Open();
  WalkInFor(Intro::AllThere);
  UntilIntroEnds();
  const ToyTap toys[] = {
      {"ToyChair", "Toy chair", "Teddy"},
      {"Elephant", "Elephant_teddy", "Elephant"},
      {"SmallCar", "Car", "SmallCar"},
      {"BigCar", "CarBig", "BigCar"},
      {"BirdHouse", "Bird", "Bird"},
      {"CupboardCar", "Cupboard_car", "CupboardCar"},
      {"CupboardCommon", "Cupboard_Common", "CupboardCommon"},
      {"Aquarium", "Fish_jump", "FishJump"},
      {"Baubles", "Balls_Swing", "Baubles"},
      {"SnowObj", "SnowGlobe", "SnowGlobe"},
      {"Train", "Train", "Train"},
      {"Shoes", "BirdHouse", "click", false},
  };
  for (const ToyTap& tap : toys) {
    SCOPED_TRACE(tap.toy);
    const std::string name = std::string("FriendsPanel/") + tap.toy;
    UntilInputAllowed();
    TakeHeard();
    Tap(name);
    Step();
    EXPECT_EQ(Get(name).Get<Animator>()->StateName(), tap.state);
    EXPECT_TRUE(HeardSome(tap.clip));
    if (tap.putsTheDanceOff) {
      EXPECT_FALSE(Room().DanceWaits()) << "the waiting dance is stopped";
    }
  }
  EXPECT_TRUE(Get("FriendsPanel/SnowObj/Snow").IsActive());
  TapWhenReady("FriendsPanel/SnowGlobe");
  EXPECT_TRUE(HeardSome("click"));

  // The train takes no tap while it runs, and takes one again once it is home.
  const Ref<Button> train = Get("FriendsPanel/Train").Get<Button>();
  EXPECT_FALSE(train->IsEnabled());
  Until(
      [&] { return Get("FriendsPanel/Train").Get<Animator>()->StateName() != "Train" || train->IsEnabled(); },
      6);
  Until([&] { return train->IsEnabled(); }, 6);

  // The lion, tapped, high-fives and says hello.
  TakeHeard();
  TapWhenReady("TovinButton");
  EXPECT_EQ(LionPlays(), "Intro/Tovin_Room_Touch/Touch_Right_Hand");
  UntilHeard("room_friends_tovin_hi");
  Until([] { return LionPlays() == "Room_Game/Tv_N_Idle"; });

  // The photo frame turns to its next photo; on the beach photo the lion remembers the day.
  const Ref<Image> photo = Get("Photo_Frame/Photo1").Get<Image>();
  TapWhenReady("FriendsPanel/PhotoFrame");
  Wait(0.5f);
  EXPECT_TRUE(photo->sprite.Name().ends_with("Frame 2-1"));
  EXPECT_NE(LionPlays(), "Room_Game/Friends/Tv_N_That was a fun day at the beach");
  TakeHeard();
  TapWhenReady("FriendsPanel/PhotoFrame");
  EXPECT_EQ(LionPlays(), "Room_Game/Friends/Tv_N_That was a fun day at the beach");
  UntilHeard("room_friends_beach");
  // The dance comes 10 s after the line's own length.
  const double said = Time();
  UntilDanceCalled();
  EXPECT_NEAR(Time() - said, 1.96 + 10, 0.6);
}

TEST_F(FriendsRoomTest, BackAResizeAndAPauseAtAnyMomentLeaveNothingStuck) {
  Open();
  WalkInFor(Intro::QuindleLate);
  Resize(1024, 768);
  Pause();
  Wait(1);
  Resume();
  Until(InTheRoom);
  PressKey("escape");
  Until([] { return TovinRoomAnimations::LionsRoom() == PresentRoom::TovinRoom && Lion().ButtonsClickable; });
  EXPECT_FALSE(Room().IntroRuns());
  EXPECT_FALSE(Room().ToysAnswer());
  Resize(1136, 640);
  TapWhenReady("TovinRoomBottompanel/btnFriends");
  Until(InTheRoom);
  UntilIntroEnds();
  UntilDanceCalled();
  Until([] { return !FriendsRoom::FriendsAreDancing(); }, 30);
  TapWhenReady("btnBack");
  Until([] { return TovinRoomAnimations::LionsRoom() == PresentRoom::TovinRoom && Lion().ButtonsClickable; });
  PressKey("escape");
  Until("MainScreen");
}

}  // namespace
}  // namespace tovin

namespace tovin {
namespace {

// Each step of an introduction waits the length of the lion's animation, and the next line replaces the last:
// a line longer than its animation would be cut off.
TEST_F(FriendsRoomTest, InEveryLanguageEachLineOfTheIntroductionsEndsWithinItsStepAndTheTapsSpeakIt) {
  for (const std::string& language : OfferedLanguages()) {
    SCOPED_TRACE(language);
    Stop();
    options.returning = true;
    StartIn(*this, language);
    TapWhenReady("TovinRoomBtn");
    Until(kScreen);
    const Skeleton& lion = *Lion().lionSkeleton;
    const FriendsRoom& room = Room();
    constexpr float kLookingAbout = 2;  // Before Pella and Sorra look for Quindle too.
    const std::tuple<const RoomLine*, const char*, float> lines[] = {
        {&room.FriendsRoomIntro1, kLetsMeet, 0},
        {&room.SorraIntro, "Room_Game/Friends/Tv_N_Heres Sorra She always", 0},
        {&room.PellaIntro, "Room_Game/Friends/Tv_N_This is my Friend Pella She", 0},
        {&room.QuindleIntro1, kWhereIsQuindle, kLookingAbout},
        {&room.QuindleIntro2, "Room_Game/Friends/Tv_N_This is Quindle Hes always", 0},
        {&room.PellatheRabbit, kOneByOne, 0},
        {&room.SorratheCat, "Room_Game/N/Tv_N_This is Sorra the Cat", 0},
        {&room.QuindletheBear, "Room_Game/N/Tv_N_This is Quindle the Bear", 0},
    };
    for (const auto& [line, animation, more] : lines) {
      const AudioClip clip = line->Clip();
      ASSERT_TRUE(clip) << line->Id();
      if (language != "EN") {
        EXPECT_TRUE(clip.Name().ends_with("_" + language)) << clip.Name();
      }
      EXPECT_LE(clip.Length(), lion.Duration(animation) + more) << line->Id();
    }
    // What a tap on a friend or on the lion says is in the language too; the lion's laughs are no words.
    for (const char* character : {"Pella", "Sorra", "Quindle", "Tovin"}) {
      ASSERT_TRUE(room.characterInfoDictionary.contains(character)) << character;
      const AudioClip& clip = room.characterInfoDictionary.at(character)->audioClip.front();
      EXPECT_TRUE(language == "EN" || clip.Name().ends_with("_" + language)) << clip.Name();
    }
  }
}

}  // namespace
}  // namespace tovin
