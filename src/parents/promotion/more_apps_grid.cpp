/*
 * Fills a grid with one tile per app and carries a press through the gate to the app itself.
 * OnCreate deals the tiles, which are named by the apps' keys; a press keeps that name in
 * SelectedGame and asks the gate. The gate's PlayStore action finds this component through
 * Instance and calls OpenApplication, which reads SelectedGame, so the press has to come first.
 */
#include "parents/promotion/more_apps_grid.h"

#include "app/navigation/gate.h"
#include "app/navigation/press_then.h"
#include "app/navigation/stack_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "parents/promotion/spot_ads_controller.h"
#include "parents/promotion/stored_values.h"
#include "parents/promotion/tiles.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

constexpr float kActDelay = 0.4f;
constexpr DeviceValue<int> kChosenOnce{"anyAppOpened", 0,
                                       "Set once an app of the grid was chosen; till then a hand points."};

}  // namespace

TOVIN_COMPONENT(MoreAppsGrid);

void MoreAppsGrid::Describe(Schema& schema) {
  schema.Field("Grid", &MoreAppsGrid::Grid)
      .Field("HandClick", &MoreAppsGrid::HandClick)
      .Handler("OnCloseButtonClick", &MoreAppsGrid::OnCloseButtonClick);
}

void MoreAppsGrid::OnCreate() {
  // Showing this screen counts as seeing both groups, so the tabs' badges for them are hidden too.
  promotion::kKidsAppsSeen.Set(1);
  promotion::kParentsAppsSeen.Set(1);
  if (!Instance) Instance = this;
  DealTiles(*Grid, Template("Parents/LinkTile"), TilesOfApps(),
            [this](Ref<Object> icon) { OnGameIconButtonClick(icon); });
  // The count is checked as well, because Child(0) becomes the hand's parent below.
  const bool isHinted = !kChosenOnce.IsSet() && Grid->ChildCount() > 0;
  HandClick->SetActive(isHinted);
  if (isHinted) HandClick->SetParent(Grid->Child(0), Keep::Local);
}

void MoreAppsGrid::OnFirstFrame() { StackManager::Push(Self()); }

void MoreAppsGrid::OnCloseButtonClick(Ref<Object> button) {
  PressThen(button, kActDelay, StackManager::close);
}

void MoreAppsGrid::OnGameIconButtonClick(Ref<Object> icon) {
  const bool pressed = PressThen(icon, kActDelay, [this, icon] {
    SelectedGame = icon->name;
    Gate::Ask(Gate::Request::PlayStore);
  });
  if (!pressed) return;
  // Stored on an accepted press, before the gate is answered, so the hint ends even if the gate is
  // not passed.
  kChosenOnce.Set(1);
  Destroy(HandClick);
}

void MoreAppsGrid::OpenApplication() {
  SpotAdsController::Instance().OpenApplicationInDevice(SelectedGame);
  StackManager::close();
}

}  // namespace tovin
