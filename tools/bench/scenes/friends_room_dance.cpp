// The friends room at its busiest: the lion and his three friends dancing together to the dance tune.
#include "bench/bench.h"
#include "engine/animation/skeleton/skeleton.h"
#include "playroom/cast/room_lion.h"
#include "playroom/friends/friends_room.h"
#include "playroom/screen/rooms_screen.h"

namespace tovin {
namespace {

constexpr float kMeasuredSeconds = 12;

TOVIN_BENCH(friends_room_dance) {
  bench.options.returning = true;
  bench.Start();
  bench.TapWhenReady("TovinRoomBtn");
  bench.Until(RoomsScreen::kScreenName);
  bench.TapWhenReady("TovinRoomBottompanel/btnFriends");
  // After the introduction and a quiet spell the lion calls his friends, and they all start the dance.
  bench.Until(
      [] {
        return FriendsRoom::FriendsAreDancing() &&
               RoomLion::Instance->lionSkeleton->Current().starts_with("Room_Game/Dance/");
      },
      60);
  bench.Measure([&] { bench.Wait(kMeasuredSeconds); });
}

}  // namespace
}  // namespace tovin
