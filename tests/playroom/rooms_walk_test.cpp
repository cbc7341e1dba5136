#include "playroom/cast/room_lion.h"
#include "playroom/hub/tovin_room_animations.h"
#include "playroom/screen/dovaz_evad_orared.h"
#include "support/game_test.h"
#include "support/language_test.h"

namespace tovin {
namespace {

constexpr const char* kScreen = DovazEvadOrared::kScreenName;

class PlayRooms : public GameTest {
 protected:
  void Open() {
    options.returning = true;
    if (!Running()) StartIn(*this, "EN");
    TapWhenReady("TovinRoomBtn");
    Until(kScreen);
  }
  // Until the lion has arrived in the room and its buttons take presses.
  void UntilIn(PresentRoom room) {
    Until([room] {
      return TovinRoomAnimations::TovinState == room &&
             TovinRoomCharacterAnimations::Instance->ButtonsClickble;
    });
    UntilInputAllowed();
  }
  static float ContentX() { return DovazEvadOrared::Instance->screen_Main->anchoredPosition.x; }
};

TEST_F(PlayRooms, TheLionWalksToEachRoomAndHomeAndTheRoomsCloseFromHisOwn) {
  Open();
  TapWhenReady("TovinRoomBottompanel/btnFamily");
  UntilIn(PresentRoom::FamilyRoom);
  EXPECT_FLOAT_EQ(ContentX(), 1150);

  TapWhenReady("FamilyRoomBottompanel/btnFriends");
  UntilIn(PresentRoom::FriendsRoom);
  EXPECT_FLOAT_EQ(ContentX(), -1200);

  TapWhenReady("btnBack");
  UntilIn(PresentRoom::TovinRoom);
  EXPECT_FLOAT_EQ(ContentX(), 0);
  PressKey("escape");
  Until("MainScreen");
}

}  // namespace
}  // namespace tovin
