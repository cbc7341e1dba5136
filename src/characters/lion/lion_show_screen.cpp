#include "characters/lion/lion_show_screen.h"

#include "characters/lion/shared_lion.h"
#include "engine/scene/schema.h"
#include "home/flow/lion_host.h"
#include "home/flow/reward_rotation.h"

namespace tovin {
namespace {

constexpr float kShowDelay = 1;

struct Turn {
  SharedLionUse state;
  Routine (SharedLion::*show)();
};
constexpr Turn kTurns[] = {{SharedLionUse::Jump, &SharedLion::StartJumpAnimation},
                           {SharedLionUse::PeekBoo, &SharedLion::StartPickabooAnimation},
                           {SharedLionUse::BalloonRelease, &SharedLion::StartBalloonReleaseAnimation}};

}  // namespace

TOVIN_COMPONENT(LionShowScreen);

void LionShowScreen::Describe(Schema& schema) { schema.Field("backdrop", &LionShowScreen::backdrop_); }

void LionShowScreen::OnCreate() {
  backdrop_->SetActive(RewardRotation::BackToLetterWriting().HasListeners());
}

void LionShowScreen::OnDeactivate() {
  RewardScreen::OnDeactivate();
  LionHost::TakeLionBackFrom(Self());
}

Routine LionShowScreen::StartTovinAnimation() {
  co_await Seconds(kShowDelay);
  RewardRotation& rotation = *RewardRotation::Instance;
  rotation.CurrentGameScreen = Self();
  const Turn& turn = kTurns[rotation.TovinSpecialScreenCounter++ % std::size(kTurns)];
  LionHost::Instance->SpawnTovinCC();
  SharedLion& lion = *SharedLion::Instance;
  lion.currentUse = turn.state;
  co_await (lion.*turn.show)();
}

}  // namespace tovin
