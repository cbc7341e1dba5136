/*
 * Checks the figures behind the walks without starting the game: how long a walk takes from the
 * room he leaves, and, for each screen type, his size, his stop in the friends room and the
 * scroll's position.
 */
#include "playroom/hub/walk_plan.h"

#include <gtest/gtest.h>

namespace tovin {
namespace {

TEST(RoomWalks, FromHomeTheyTakeThreePointEightSecondsAndAcrossSevenPointOne) {
  EXPECT_FLOAT_EQ(WalkSeconds(PresentRoom::TovinRoom), 3.8f);
  EXPECT_FLOAT_EQ(WalkSeconds(PresentRoom::FamilyRoom), 7.1f);
  EXPECT_FLOAT_EQ(WalkSeconds(PresentRoom::FriendsRoom), 7.1f);
}

TEST(RoomWalks, TheLionStopsBesideEachRoomsCentreAndWalksSmallerOnTallScreens) {
  struct Case {
    ScreenType type;
    float scale;
    float friendsX;
    float scroll;
  };
  const Case cases[] = {
      {ScreenType::NearSquare, 0.8f, 920, 0.9f}, {ScreenType::ExtraTall, 0.8f, 920, 0.9f},
      {ScreenType::Tall, 0.8f, 920, 0.9f},       {ScreenType::NormalTall, 0.8f, 870, 0.9f},
      {ScreenType::Normal, 1, 870, 1},           {ScreenType::Wide, 1, 870, 1},
      {ScreenType::ExtraWide, 1, 870, 1},        {ScreenType::Unclassified, 1, 870, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_FLOAT_EQ(TovinScaleFor(c.type), c.scale);
    // The stop is 1200 - 330 = 870, or 50 further on, 920, for the first three types. NormalTall
    // shares their scale but not those 50.
    EXPECT_EQ(FriendsStop(1200, 330, c.type), Vec2(c.friendsX, -216));
    EXPECT_FLOAT_EQ(FriendsScrollPosition(c.type), c.scroll);
  }
  // On a window that draws the friends room in, he stops on its rug, drawn in as far.
  EXPECT_EQ(FriendsStop(1200, 330 * 0.5f, ScreenType::Tall, 0.5f), Vec2(1060, -108));
  // Here the offset is added, as the room lies on the negative side: -1150 + 280 = -870.
  EXPECT_EQ(FamilyStop(-1150, 280), Vec2(-870, -195));
}

}  // namespace
}  // namespace tovin
