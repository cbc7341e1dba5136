/*
 * Runs one lion show as a reward screen. StartTovinAnimation waits a second, makes this the
 * current screen, has the host bring in the lion and then awaits the show whose turn it is. When
 * the screen is deactivated, the lion goes back to the host.
 */
#include "characters/lion/special_screen.h"

#include "characters/lion/shared_lion.h"
#include "engine/scene/schema.h"
#include "home/flow/lion_host.h"
#include "home/flow/reward_rotation.h"

namespace tovin {
namespace {

constexpr float kShowDelay = 1;

struct Turn {
  _TovinState state;
  Routine (ManageTovinParent::*show)();
};
constexpr Turn kTurns[] = {{_TovinState::Jump, &ManageTovinParent::StartJumpAnimation},
                           {_TovinState::PeekBoo, &ManageTovinParent::StartPickabooAnimation},
                           {_TovinState::BalloonRelease, &ManageTovinParent::StartBalloonReleaseAnimation}};

}  // namespace

TOVIN_COMPONENT(TovinSpecialScreen);

void TovinSpecialScreen::Describe(Schema& schema) {
  schema.Field("backdrop", &TovinSpecialScreen::backdrop_);
}

void TovinSpecialScreen::OnCreate() {
  backdrop_->SetActive(ScreenManager::OnBackToLetterWriting.HasListeners());
}

void TovinSpecialScreen::OnDeactivate() {
  RewardScreen::OnDeactivate();
  MainScreen_Tovin::TakeLionBackFrom(Self());
}

Routine TovinSpecialScreen::StartTovinAnimation() {
  co_await Seconds(kShowDelay);
  ScreenManager& rotation = *ScreenManager::Instance;
  rotation.CurrentGameScreen = Self();
  // The counter lives on the rotation, so turns carry on from one screen to the next: 0 jumps, 1
  // peeks, 2 releases the balloon, and 3 % 3 = 0 jumps again.
  const Turn& turn = kTurns[rotation.TovinSpecialScreenCounter++ % std::size(kTurns)];
  MainScreen_Tovin::Instance->SpawnTovinCC();
  // Read after the spawn, because Instance is set only once the host has created the lion.
  ManageTovinParent& lion = *ManageTovinParent::Instance;
  lion._currentTovinState = turn.state;
  co_await (lion.*turn.show)();
}

}  // namespace tovin
