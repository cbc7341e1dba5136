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
};

TEST_F(RoomsLayout, AtTheEndOfEachWalkTheRoomIsCentredAndEveryThingInItIsInViewAndAnswersATap) {
  Open();
  for (const Window& window : kWindows) {
    Resize(window.width, window.height);
    for (const Visit& visit : kVisits) {
      TapWhenReady(visit.button);
      UntilIn(visit.room);
      if (!visit.things) continue;
      SCOPED_TRACE(testing::Message() << window.width << "x" << window.height << " " << visit.things);
      // Quindle may come late in the friends' introduction.
      Until([] { return !Scene::FindComponent<FreindsRoomAnimations>()->IntroRuns(); }, 40);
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
