/*
 * Lends one lion and one rabbit to the screens that need them, and raises the loading curtain. A
 * loan starts in one of the OnInitCharacterInSpecificScreen methods, and the lion's loans all go
 * through PlaceLion for parent, position and scale. DisableTovin and DisablePella end a loan and
 * reset what it changed, so one loan should end before the next begins. The lion is made on first
 * need and kept in lion_, while oldTovinLayer carries his canvas order from a loan to its end.
 */
#include "home/flow/lion_host.h"

#include "app/audio/bg_music_controller.h"
#include "app/display/lion_placement.h"
#include "app/display/resolution_detector.h"
#include "app/navigation/input_lock.h"
#include "characters/lion/curtain_show.h"
#include "characters/lion/shared_lion.h"
#include "characters/lion/transition_lion.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/render/canvas.h"
#include "engine/scene/schema.h"
#include "home/flow/reward_rotation.h"

namespace tovin {
namespace {

constexpr float kSpawnDelay = 1.2f;
constexpr float kStepInSeconds = 1;
constexpr float kAutoNextDelay = 0.55f;
constexpr Vec2 kBottomCentre{0.5f, 0};
constexpr Vec2 kBottomRight{1, 0};
constexpr Vec2 kTouchPosition{0, 43};
constexpr float kTouchScale = 1.3f;
constexpr Vec2 kInGiftPosition{0, -200};
constexpr float kRabbitInGiftScale = 0.22f;
constexpr int kRabbitInGiftOrder = 2;
constexpr Vec2 kRabbitHome{300, -417};
constexpr float kRabbitHomeScale = 0.2f;
constexpr Sorting kRabbitHomeSorting = Sorting::At(5, SortingLayer::UI);

// He is 265 units high at scale 1, so 0.64 makes him about 170 units high and 0.875 about 232.
float BalloonPopScale() {
  switch (ResolutionDetector::screenType) {
    case ScreenType::NearSquare:
    case ScreenType::ExtraTall: return 0.64f;
    case ScreenType::Tall: return 0.725f;
    case ScreenType::NormalTall: return 0.8f;
    default: return 0.875f;
  }
}

Event<bool>& curtainChanged = PerRun<Event<bool>>();

}  // namespace

TOVIN_COMPONENT(LionHost);

Event<bool>& LionHost::CurtainChanged() { return curtainChanged; }

void LionHost::Describe(Schema& schema) {
  schema.Field("LoadingScreen", &LionHost::LoadingScreen)
      .Field("TovinCC", &LionHost::TovinCC)
      .Field("_PellaCC", &LionHost::_PellaCC)
      .Field("PellaCCparent", &LionHost::PellaCCparent);
}

void LionHost::OnCreate() {
  if (Instance) return;
  Instance = this;
  Curtain::Provide(*this, *this);
}

// A screen that needs him sooner creates him through _TovinMain; the delayed call then finds lion_
// set and does nothing.
void LionHost::OnActivate() { CallAfter(kSpawnDelay, &LionHost::SpawnTovinCC); }

void LionHost::SpawnTovinCC() {
  if (!lion_) lion_ = TovinCC.InstantiateAs("Tovin_CC", Self())->Get<Skeleton>();
}

Skeleton& LionHost::_TovinMain() {
  SpawnTovinCC();
  return *lion_;
}

Object& LionHost::BoneRoot() { return _TovinMain().Self().Child(0); }

// Listeners are told first, so the home lion is hidden before the curtain receives the shared one.
// _TovinMain creates him if the spawn delay is still running.
void LionHost::OnLoadingScreen() {
  curtainChanged(true);
  BgMusicController::stopAllGameplayAudio();
  LoadingScreen->SetActive(true);
  LoadingScreen->Get<CurtainShow>()->InitLoadingScreen(_TovinMain());
}

void LionHost::CloseActiveScreen() { LoadingScreen->SetActive(false); }

void LionHost::OnInitCharacterInSpecificScreen_Tovin(SharedLionUse state, Ref<Object> parent) {
  // Forget the order noted for an earlier loan, or DisableTovin could act on it. Only the gift
  // game notes a new one.
  oldTovinLayer = kNoLayer;
  if (state == SharedLionUse::TovinTouch) LendForTouch(parent);
  if (state == SharedLionUse::BalloonPop) LendForBalloonPop(parent);
  if (state == SharedLionUse::FindTovinInGift) LendForGiftGame(parent);
}

// Anchors, pivot and rotation stay as they are, so a loan counts on DisableTovin having reset them
// after the previous one.
Object& LionHost::PlaceLion(SharedLionUse state, Ref<Object> parent, Vec2 position, float scale, bool shown) {
  Object& lion = _TovinMain().Self();
  SharedLion::Instance->currentUse = state;
  lion.SetParent(parent, Keep::Local);
  lion.anchoredPosition = position;
  lion.scale = Vec2::All(scale);
  lion_->SetEnabled(shown);
  lion.SetActive(shown);
  if (shown) BoneRoot().SetActive(true);
  return lion;
}

void LionHost::LendForTouch(Ref<Object> parent) {
  PlaceLion(SharedLionUse::TovinTouch, parent, kTouchPosition, kTouchScale, true);
  SharedLion::Instance->TovinIdleAnimCounter = 0;
  lion_->ClearAndPlay(kLionIdle, Skeleton::kLoop);
  BgMusicController::StopBackgroundMusicinOurStory();
}

void LionHost::LendForBalloonPop(Ref<Object> parent) {
  Object& lion =
      PlaceLion(SharedLionUse::BalloonPop, parent, LionPlacement::Position(), BalloonPopScale(), true);
  lion.SetAnchors({0, 0.5f});
  lion.pivot = {0.5f, 0.5f};
  if (isFromDemoScreen) {
    lion_->ClearAndPlay("Intro/Tv_Woow_Pop_Bubble_Idle");
  } else if (TransitionLion::instance) {
    TransitionLion::instance->SetCanvasEnabled(false);
  }
}

void LionHost::LendForGiftGame(Ref<Object> parent) {
  // He is parked hidden at scale 0, and his use is recorded as None. His canvas order is noted in
  // case the canvas is gone on return: with order 3 noted and no canvas left, DisableTovin adds
  // one at order 3.
  const Object& lion = PlaceLion(SharedLionUse::None, parent, kInGiftPosition, 0, false);
  if (const Ref<Canvas> canvas = lion.Get<Canvas>()) oldTovinLayer = canvas->sorting.order;
}

void LionHost::DisableTovin() {
  Object& lion = _TovinMain().Self();
  SharedLion::Instance->EndUse();
  // Running tweens must stop before the reset, or they could overwrite the values set below.
  tween::Kill(lion);
  lion.SetParent(Self(), Keep::Local);
  lion.scale = {};
  lion.rotation = 0;
  lion.SetAnchors(kBottomCentre);
  lion.pivot = kBottomCentre;
  lion_->Clear();
  lion_->SetToSetupPose();
  lion_->Play(kLionIdle);
  lion_->SetEnabled(false);
  if (oldTovinLayer != kNoLayer && !lion.Get<Canvas>())
    lion.Add<Canvas>().sorting = Sorting::At(oldTovinLayer);
}

// If he has already moved to another screen, a late call from the old one leaves him there. lion_
// is tested directly because _TovinMain would create a lion merely to take him back.
void LionHost::TakeLionBackFrom(const Object& borrower) {
  if (Instance && Instance->IsActive() && Instance->lion_ && Instance->lion_->Self().IsInside(borrower))
    Instance->DisableTovin();
}

// The rabbit goes under the host's own Main-Board, whatever parent is passed, and waits there
// inactive.
void LionHost::OnInitCharacterInSpecificScreen_Pella(SharedLionUse state, Ref<Object>) {
  if (state != SharedLionUse::FindTovinInGift) return;
  Object& rabbit = _PellaCC->Self();
  rabbit.SetParent(Self().At("Main-Board"), Keep::Local);
  rabbit.anchoredPosition = kInGiftPosition;
  rabbit.rotation = 0;
  rabbit.scale = Vec2::All(kRabbitInGiftScale);
  _PellaCC->SetEnabled(false);
  rabbit.SetActive(false);
  if (const Ref<Canvas> canvas = rabbit.Get<Canvas>()) canvas->sorting.order = kRabbitInGiftOrder;
}

void LionHost::DisablePella() {
  Object& rabbit = _PellaCC->Self();
  tween::Kill(rabbit);
  rabbit.SetParent(PellaCCparent, Keep::Local);
  rabbit.anchoredPosition = kRabbitHome;
  rabbit.SetAnchors(kBottomRight);
  rabbit.pivot = kBottomRight;
  rabbit.scale = Vec2::All(kRabbitHomeScale);
  _PellaCC->ClearAndPlay("Idle");
  if (const Ref<Canvas> canvas = rabbit.Get<Canvas>()) canvas->sorting = kRabbitHomeSorting;
}

void LionHost::TakeRabbitBackFrom(const Object& borrower) {
  if (Instance && Instance->IsActive() && Instance->_PellaCC && Instance->_PellaCC->Self().IsInside(borrower))
    Instance->DisablePella();
}

// In the demo nothing happens, so the lion stays with his borrower and input is left as it is.
// Otherwise he is taken back at once, and the reward closes only after the second in which
// TransitionLion steps in.
Routine LionHost::moveLionInside() {
  if (isFromDemoScreen) co_return;
  DisableTovin();
  if (TransitionLion::instance) TransitionLion::instance->SideStepInCC();
  co_await Seconds(kStepInSeconds);
  InputLock::EnableInput();
  if (RewardRotation::Instance) RewardRotation::Instance->OnCloseButtonPressed();
}

// Only EnableNext together with autoNext has an effect; other statuses are ignored.
void LionHost::UpdateStatusForGameplay(CharacterModuleStatus status, bool autoNext) {
  if (status == CharacterModuleStatus::EnableNext && autoNext)
    CallAfter(kAutoNextDelay, InputLock::EnableInput);
}

}  // namespace tovin
