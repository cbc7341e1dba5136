// The friends room's plain rules: the dances' turns, which friend's events voice a sound, and the places by
// screen.
#include <gtest/gtest.h>

#include "playroom/friends/dance_sets.h"
#include "playroom/friends/friend_lines.h"
#include "playroom/friends/friends_layout.h"

namespace tovin {
namespace {

// Four turns are one more than there are sets, so the last shows the order wrapping round.
TEST(FriendsDances, TakeTurnsFromTheHipMoveSoTheFourthIsTheHipMoveAgain) {
  std::vector<std::string_view> starts;
  std::vector<bool> together;
  // Each number comes from the one before through NextDanceNumber, starting at 1, as no turn is
  // worked out from a count of dances.
  for (int number = 1, turn = 0; turn < 4; ++turn, number = NextDanceNumber(number)) {
    starts.push_back(DanceSetFor(number).start);
    together.push_back(CallsToDanceTogether(number));
  }
  EXPECT_EQ(starts, (std::vector<std::string_view>{
                        "Room_Game/Dance/Dance_HipMove_P", "Room_Game/Dance/Dance_Legs_Up_Penguin_P",
                        "Room_Game/Dance/Jump_Dance_P", "Room_Game/Dance/Dance_HipMove_P"}));
  EXPECT_EQ(together, (std::vector<bool>{false, true, false, false}))
      << "only the penguin is danced together";
}

// A sound needs friend, animation and event to agree. Pella's greeting event is refused for Sorra,
// and "Pella_Laugh" is refused in an animation it does not belong to. "Front_Hi" shows why the
// friend matters: Sorra and Quindle both have an animation of that name, but "Hey" is Sorra's.
TEST(FriendsCues, OnlyAFriendsOwnEventInItsOwnAnimationIsVoiced) {
  struct Case {
    const char* friendName;
    const char* animation;
    const char* event;
    bool voiced;
  };
  const Case cases[] = {
      {"Pella", "Room_Game/N/Px_N_This is Pella the Rabbit", "Pella_hi", true},
      {"Sorra", "Room_Game/N/Px_N_This is Pella the Rabbit", "Pella_hi", false},
      {"Pella", "Room_Game/N/Px_N_This is Pella the Rabbit", "Pella_Laugh", false},
      {"Sorra", "Front_Hi", "Hey", true},
      {"Quindle", "Front_Hi", "Hey", false},
      {"Quindle", "N2/Q1_Tease", "N2/Q1_Tease", true},
      {"Tovin", "Front_Hi", "Hey", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VoicesCue(c.friendName, c.animation, c.event), c.voiced) << c.friendName << " " << c.event;
  // The folder before the slash is dropped to get the clip's name; an event without a slash is its
  // own clip name.
  EXPECT_EQ(ClipOfCue("N2/Px_N_Tease01"), "Px_N_Tease01");
  EXPECT_EQ(ClipOfCue("Quindle_Blink"), "Quindle_Blink");
}

// The flag is checked both ways, so a layout that wrongly gains it fails as surely as one that
// loses it.
TEST(FriendsLayout, OnTheTallestScreensQuindleIsPlacedOnlyWhileTheLionIsInTheRoom) {
  for (const ScreenType type : {ScreenType::NearSquare, ScreenType::ExtraTall})
    EXPECT_TRUE(FriendsLayoutFor(type).placesQuindleOnlyWhenHere);
  for (const ScreenType type :
       {ScreenType::Tall, ScreenType::NormalTall, ScreenType::Wide, ScreenType::Normal}) {
    EXPECT_FALSE(FriendsLayoutFor(type).placesQuindleOnlyWhenHere);
  }
  // Quindle's place differs by screen type, 290 on Tall against 350 on Wide, so code that moves
  // him has to take it from the layout.
  EXPECT_FLOAT_EQ(FriendsLayoutFor(ScreenType::Tall).quindleX, 290);
  EXPECT_FLOAT_EQ(FriendsLayoutFor(ScreenType::Wide).quindleX, 350);
}

}  // namespace
}  // namespace tovin
