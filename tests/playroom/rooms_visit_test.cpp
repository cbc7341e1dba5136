// A child's whole visit to the rooms, by pointer input from the home screen.
#include "playroom/friends/friends_room.h"
#include "rooms_test.h"

namespace tovin {
namespace {

class RoomsVisit : public RoomsTest {
 protected:
  // Each thing in its turn, once the lion is free and the room takes taps again.
  void TapEverythingIn(std::string_view room) {
    for (const std::string& thing : ThingsToTapIn(room)) {
      SCOPED_TRACE(thing);
      Until([] { return Lion().ButtonsClickable; });
      TapWhenReady(thing);
    }
    Until([] { return Lion().ButtonsClickable; });
  }
};

TEST_F(RoomsVisit, EveryRoomIsWalkedToAndEverythingTappedWhileTheRoomsIdleAndDanceBetween) {
  Open();
  UntilInputAllowed();
  // Left alone at home, the lion greets the child; then the child plays with him and every toy.
  UntilHeard("room_tv_hi_im_tovin");
  TapWhenReady("Ray_Tummy");
  TapEverythingIn("TovinRoom/Room");

  TapWhenReady("TovinRoomBottompanel/btnFamily");
  UntilIn(PresentRoom::FamilyRoom);
  // After the intro the family take their turns: the father's comes after the baby's.
  UntilHeard("room_dad_exploring", 60);
  TapWhenReady("TovinButton");
  TapEverythingIn("FamilyPanel");

  TapWhenReady("FamilyRoomBottompanel/btnFriends");
  UntilIn(PresentRoom::FriendsRoom);
  TapWhenReady("TovinButton");
  TapEverythingIn("FriendsPanel");
  // Once the room is quiet all four dance a set, and the room is free again after it.
  Until([] { return FriendsRoom::FriendsAreDancing(); }, 60);
  UntilHeard("DanceLoop");
  Until([] { return !FriendsRoom::FriendsAreDancing(); }, 60);

  TapWhenReady("btnBack");
  UntilIn(PresentRoom::TovinRoom);
  TapWhenReady("btnBack");
  Until("MainScreen");
}

}  // namespace
}  // namespace tovin
