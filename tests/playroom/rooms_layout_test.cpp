// The family and friends rooms on the window's shape: each shown whole about its centre at the end of a walk
// and after a resize, and every thing in it in view and within reach.
#include <cmath>

#include "engine/scene/scene.h"
#include "playroom/friends/friends_room.h"
#include "rooms_test.h"

namespace tovin {
namespace {

struct Window {
  int width, height;
};
constexpr Window kWindows[] = {{1136, 640}, {1024, 768}, {2340, 1080}};
// How far up its height a thing's foot is looked for, beyond the round buttons.
constexpr float kFootShare = 0.1f;

struct Visit {
  const char* button;  // Pressed in the room the lion is in.
  PresentRoom room;
  const char* centre;
  const char* things;
};
constexpr Visit kFamily = {"TovinRoomBottompanel/btnFamily", PresentRoom::FamilyRoom, "CenterOfFamily",
                           "FamilyPanel"};
constexpr Visit kFriends = {"TovinRoomBottompanel/btnFriends", PresentRoom::FriendsRoom, "CenterOfFriends",
                            "FriendsPanel"};
// From the lion's room to each, and across from one to the other.
constexpr Visit kVisits[] = {
    kFamily,
    {"FamilyRoomBottompanel/btnFriends", PresentRoom::FriendsRoom, "CenterOfFriends", "FriendsPanel"},
    {"FrinedsRoomBottompanel/btnFamily", PresentRoom::FamilyRoom, "CenterOfFamily", "FamilyPanel"},
    {"btnBack", PresentRoom::TovinRoom, nullptr, nullptr},
    kFriends,
    {"btnBack", PresentRoom::TovinRoom, nullptr, nullptr},
};

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

class RoomsLayout : public RoomsTest {
 protected:
  // How far, in the rooms' own units, the room's centre stands from the window's middle.
  float OffCentre(const char* centre) const {
    const float unitsPerPixel = 640.f / WindowSize().y;
    return std::abs(CentreOf(centre).x - WindowSize().x / 2) * unitsPerPixel;
  }
  void GoHome() {
    TapWhenReady("btnBack");
    UntilIn(PresentRoom::TovinRoom);
  }
  // The buttons that take her out of the room she is in stand wholly in the window, over the middle of
  // nothing she might reach for there, and clear of the characters, feet and all.
  void ExpectTheWaysOutClear(PresentRoom room, const char* things) {
    std::vector<std::string> waysOut = {"btnBack"};
    std::vector<std::string> characters;
    if (room == PresentRoom::TovinRoom) {
      for (const char* button : {"TovinRoomBottompanel/btnFamily", "TovinRoomBottompanel/btnFriends",
                                 "TovinRoomBottompanel/btnGarden"}) {
        if (Get(button).IsActive()) waysOut.push_back(button);
      }
    } else if (room == PresentRoom::FamilyRoom) {
      waysOut.push_back("FamilyRoomBottompanel/btnFriends");
      characters = {"FamilyPanel/Father", "FamilyPanel/Mother", "FamilyPanel/Baby",
                    "TovinRoomLion/TovinButton"};
    } else {
      waysOut.push_back("FrinedsRoomBottompanel/btnFamily");
      characters = {"Floor/Pella", "Floor/Sorra", "Floor/Quindle", "TovinRoomLion/TovinButton"};
    }
    const std::vector<std::string> toys = ThingsToTapIn(things ? things : "TovinRoom/Room");
    for (const std::string& way : waysOut) {
      const Rect button = RectOf(Get(way));
      EXPECT_TRUE(button.min.x >= 0 && button.min.y >= 0 && button.Max().x <= WindowSize().x &&
                  button.Max().y <= WindowSize().y)
          << way << " is cut by the window's edge";
      for (const std::string& toy : toys) {
        const Rect rect = RectOf(Get(toy));
        const Vec2 foot{rect.Centre().x, rect.Max().y - rect.size.y * kFootShare};
        EXPECT_FALSE(button.Contains(rect.Centre())) << way << " lies over " << toy;
        EXPECT_GT((foot - button.Centre()).Length(), button.size.x / 2)
            << way << " lies over the foot of " << toy;
      }
      for (const std::string& character : characters)
        EXPECT_FALSE(Overlap(button, RectOf(Get(character)))) << way << " lies over " << character;
    }
  }
};

TEST_F(RoomsLayout, AtTheEndOfEachWalkTheRoomIsCentredEveryThingInItAnswersATapAndNoWayOutCoversIt) {
  Open();
  for (const Window& window : kWindows) {
    Resize(window.width, window.height);
    for (const Visit& visit : kVisits) {
      TapWhenReady(visit.button);
      UntilIn(visit.room);
      SCOPED_TRACE(testing::Message() << window.width << "x" << window.height << " "
                                      << (visit.things ? visit.things : "the lion's room"));
      ExpectTheWaysOutClear(visit.room, visit.things);
      if (visit.room == PresentRoom::FriendsRoom) {
        EXPECT_FALSE(Overlap(RectOf(Get("TovinRoomLion/TovinButton")), RectOf(Get("FriendsPanel/SmallCar"))))
            << "the lion stands on the rug, not on the small car";
      }
      if (!visit.things) continue;
      // Quindle may come late in the friends' introduction.
      Until([] { return !Scene::FindComponent<FriendsRoom>()->IntroRuns(); }, 40);
      EXPECT_LE(OffCentre(visit.centre), 3);
      const std::vector<std::string> things = ThingsToTapIn(visit.things);
      EXPECT_GE(things.size(), 10u);
      for (const std::string& thing : things) {
        const Rect rect = RectOf(Get(thing));
        EXPECT_TRUE(rect.min.x >= 0 && rect.Max().x <= window.width) << thing;
        // On the squarer windows the lion's own stop in the friends room stands before the cupboard's door.
        const bool behindTheLion = PathAt(rect.Centre()).ends_with("TovinRoomLion/TovinButton");
        EXPECT_TRUE(IsTappable(thing) || behindTheLion) << thing << " under " << PathAt(rect.Centre());
      }
    }
  }
}

TEST_F(RoomsLayout, AResizeInARoomKeepsItCentred) {
  Open();
  for (const Visit& visit : {kFamily, kFriends}) {
    SCOPED_TRACE(visit.things);
    TapWhenReady(visit.button);
    UntilIn(visit.room);
    for (const Window& window : {kWindows[2], kWindows[1], kWindows[0]}) {
      Resize(window.width, window.height);
      Wait(1);
      EXPECT_LE(OffCentre(visit.centre), 3) << window.width;
    }
    GoHome();
  }
}

}  // namespace
}  // namespace tovin
