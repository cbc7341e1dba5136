#include "home/launch/game_button.h"

#include "app/navigation/stack_manager.h"
#include "content/packs/game_pack_loader.h"
#include "content/packs/room_pack_loader.h"
#include "engine/scene/schema.h"
#include "home/launch/pack_road.h"

namespace tovin {
namespace {

// The lion's room, on the home screen and wherever else its state is shown.
class PlayRoomButton : public PackButton {
  void OnCreate() override { pack = PackRoad::kRoomPack; }
  bool IsNew() const override { return PackRoad::WasDelivered(pack) && kRoomsOpenedOnce.Get() == 0; }
};

// The button of the fun-modes popup, which is new while any game in it is.
class FunModesButton : public PackButton {
  bool IsNew() const override { return HasNewFunModes(); }
};

// Beside GameButton: a pack button that differs from it only in what makes it new.
TOVIN_COMPONENT(PlayRoomButton);
// Beside GameButton too: the fun modes' button, new while any game in them is.
TOVIN_COMPONENT(FunModesButton);

}  // namespace

TOVIN_COMPONENT(GameButton);

void PackButton::Describe(Schema& schema) {
  schema.Field("badge", &PackButton::badge)
      .Field("downloadIcon", &PackButton::downloadIcon)
      .Field("progressIcon", &PackButton::progressIcon);
}

void PackButton::OnActivate() {
  GamePackLoader::OnModeBundleRequest.Add(this, &PackButton::Refresh);
  GamePackLoader::OnModeBundleDownload.Add(this, &PackButton::Refresh);
  RoomPackLoader::OnTovinRoomRevampBundleRequest.Add(this, &PackButton::Refresh);
  RoomPackLoader::OnTovinRoomRevampBundleDownload.Add(this, &PackButton::Refresh);
  StackManager::OnScreenStatusUpdatedEvent.Add(this, &PackButton::Refresh);
  Refresh();
}

void PackButton::Refresh() {
  const bool isFetching = !pack.empty() && PackRoad::IsOnItsWay(pack);
  if (badge) badge->SetActive(IsNew());
  if (progressIcon) progressIcon->SetActive(isFetching);
  if (downloadIcon) downloadIcon->SetActive(!pack.empty() && !isFetching && !PackRoad::WasDelivered(pack));
}

void GameButton::OnCreate() {
  for (const HomeGame& game : HomeGame::All()) {
    if (game.button == Self().name) row_ = &game;
  }
  if (row_ && row_->pack) pack = row_->pack;
}

}  // namespace tovin
