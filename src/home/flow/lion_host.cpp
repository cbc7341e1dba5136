#include "home/flow/lion_host.h"

#include "app/audio/bg_music_controller.h"
#include "app/display/resolution_detector.h"
#include "app/navigation/input_lock.h"
#include "app/settings/constants.h"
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

float BalloonPopScale() {
  switch (ResolutionDetector::screenType) {
    case ScreenType::ExtrTallFold6:
    case ScreenType::ExtraTall: return 0.64f;
    case ScreenType::Tall: return 0.725f;
    case ScreenType::NormalTall: return 0.8f;
    default: return 0.875f;
  }
}

}  // namespace

TOVIN_COMPONENT(MainScreen_Tovin);

void MainScreen_Tovin::Describe(Schema& schema) {
  schema.Field("LoadingScreen", &MainScreen_Tovin::LoadingScreen)
      .Field("TovinCC", &MainScreen_Tovin::TovinCC)
      .Field("_PellaCC", &MainScreen_Tovin::_PellaCC)
      .Field("PellaCCparent", &MainScreen_Tovin::PellaCCparent);
}

void MainScreen_Tovin::OnCreate() {
  if (Instance) return;
  Instance = this;
  Curtain::Provide(*this, *this);
}

void MainScreen_Tovin::OnActivate() { CallAfter(kSpawnDelay, &MainScreen_Tovin::SpawnTovinCC); }

void MainScreen_Tovin::SpawnTovinCC() {
  if (!lion_) lion_ = TovinCC.InstantiateAs("Tovin_CC", Self())->Get<Skeleton>();
}

Skeleton& MainScreen_Tovin::_TovinMain() {
  SpawnTovinCC();
  return *lion_;
}

Object& MainScreen_Tovin::BoneRoot() { return _TovinMain().Self().Child(0); }

void MainScreen_Tovin::OnLoadingScreen() {
  OnCurtainChanged(true);
  BgMusicController::stopAllGameplayAudio();
  LoadingScreen->SetActive(true);
  LoadingScreen->Get<LoadingScreen_CC>()->InitLoadingScreen(_TovinMain());
}

void MainScreen_Tovin::CloseActiveScreen() { LoadingScreen->SetActive(false); }

void MainScreen_Tovin::OnInitCharacterInSpecificScreen_Tovin(_TovinState state, Ref<Object> parent) {
  oldTovinLayer = kNoLayer;
  if (state == _TovinState::TovinTouch) LendForTouch(parent);
  if (state == _TovinState::BalloonPop) LendForBalloonPop(parent);
  if (state == _TovinState::FindTovinInGift) LendForGiftGame(parent);
}

Object& MainScreen_Tovin::PlaceLion(_TovinState state, Ref<Object> parent, Vec2 position, float scale,
                                    bool shown) {
  Object& lion = _TovinMain().Self();
  ManageTovinParent::Instance->_currentTovinState = state;
  lion.SetParent(parent, Keep::Local);
  lion.anchoredPosition = position;
  lion.scale = Vec2::All(scale);
  lion_->SetEnabled(shown);
  lion.SetActive(shown);
  if (shown) BoneRoot().SetActive(true);
  return lion;
}

void MainScreen_Tovin::LendForTouch(Ref<Object> parent) {
  PlaceLion(_TovinState::TovinTouch, parent, kTouchPosition, kTouchScale, true);
  ManageTovinParent::Instance->TovinIdleAnimCounter = 0;
  lion_->ClearAndPlay(kLionIdle, Skeleton::kLoop);
  BgMusicController::StopBackgroundMusicinOurStory();
}

void MainScreen_Tovin::LendForBalloonPop(Ref<Object> parent) {
  Object& lion = PlaceLion(_TovinState::BalloonPop, parent, Constants::TovinPos(), BalloonPopScale(), true);
  lion.SetAnchors({0, 0.5f});
  lion.pivot = {0.5f, 0.5f};
  if (isFromDemoScreen) {
    lion_->ClearAndPlay("Intro/Tv_Woow_Pop_Bubble_Idle");
  } else if (LionTransition::instance) {
    LionTransition::instance->SetCanvasEnabled(false);
  }
}

void MainScreen_Tovin::LendForGiftGame(Ref<Object> parent) {
  const Object& lion = PlaceLion(_TovinState::None, parent, kInGiftPosition, 0, false);
  if (const Ref<Canvas> canvas = lion.Get<Canvas>()) oldTovinLayer = canvas->sorting.order;
}

void MainScreen_Tovin::DisableTovin() {
  Object& lion = _TovinMain().Self();
  ManageTovinParent::Instance->EndUse();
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

void MainScreen_Tovin::TakeLionBackFrom(const Object& borrower) {
  if (Instance && Instance->IsActive() && Instance->lion_ && Instance->lion_->Self().IsInside(borrower))
    Instance->DisableTovin();
}

void MainScreen_Tovin::OnInitCharacterInSpecificScreen_Pella(_TovinState state, Ref<Object>) {
  if (state != _TovinState::FindTovinInGift) return;
  Object& rabbit = _PellaCC->Self();
  rabbit.SetParent(Self().At("Main-Board"), Keep::Local);
  rabbit.anchoredPosition = kInGiftPosition;
  rabbit.rotation = 0;
  rabbit.scale = Vec2::All(kRabbitInGiftScale);
  _PellaCC->SetEnabled(false);
  rabbit.SetActive(false);
  if (const Ref<Canvas> canvas = rabbit.Get<Canvas>()) canvas->sorting.order = kRabbitInGiftOrder;
}

void MainScreen_Tovin::DisablePella() {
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

void MainScreen_Tovin::TakeRabbitBackFrom(const Object& borrower) {
  if (Instance && Instance->IsActive() && Instance->_PellaCC && Instance->_PellaCC->Self().IsInside(borrower))
    Instance->DisablePella();
}

Routine MainScreen_Tovin::moveLionInside() {
  if (isFromDemoScreen) co_return;
  DisableTovin();
  if (LionTransition::instance) LionTransition::instance->SideStepInCC();
  co_await Seconds(kStepInSeconds);
  InputLock::EnableInput();
  if (ScreenManager::Instance) ScreenManager::Instance->OnCloseButtonPressed();
}

void MainScreen_Tovin::UpdateStatusForGameplay(CharacterModuleStatus status, bool autoNext) {
  if (status == CharacterModuleStatus::EnableNext && autoNext)
    CallAfter(kAutoNextDelay, InputLock::EnableInput);
}

}  // namespace tovin
