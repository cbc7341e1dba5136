/*
 * Covers the time between two rounds with a moving backdrop and decides what slides in over it.
 * Work starts on the first frame: the game at Constants::Location is hidden, then the lion with
 * its layers and the arriving screen run as separate routines timed by the game's RoundChange. A
 * reward leaves its marks in ScreenManager, and a later BringGameBack uses them to free what that
 * reward loaded. The remaining handlers play sounds, move the land or clear the lion's trigger.
 */
#include "home/flow/gameplay_background.h"

#include "app/audio/bg_music_controller.h"
#include "app/display/resolution_detector.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/constants.h"
#include "characters/lion/transition_lion.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/assets/library.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "home/flow/reward_rotation.h"
#include "rewards/reward_screen.h"

namespace tovin {
namespace {

constexpr const char* kFolder = "UIPrefeb";
constexpr const char* kName = "GamePlayBG";
constexpr const char* kLand = "BG1/Land";

// Each layer drifts by exactly the width of its repeating picture, and so ends as the next background begins.
constexpr std::pair<const char*, float> kDrifts[] = {
    {"BG1/Grass1", 1136}, {"BG1/Grass4", 1048}, {kLand, 960}, {"BG1/Trees", 1090}, {"GamePlay_Theme", 1090}};
constexpr float kDriftSeconds = 2.5f;
constexpr float kSlideFromWorldX = 12;
constexpr float kReferenceWorldWidth = 17.75f;
constexpr float kResetAfterChangeSeconds = 3;
constexpr float kResetAfterStopSeconds = 1.1f;
constexpr float kTallLionX = 117;

// The screen travels from the computed x back to where it stands now. A world 21.75 wide gives 12
// + 4 / 2 = 14, and one narrower than 17.75 still gives 12.
Tween SlideIn(Object& screen, float seconds) {
  // A wider display moves the start out by as much as it moves the edge.
  const float from = kSlideFromWorldX + std::max(0.f, screen.WorldBounds().size.x - kReferenceWorldWidth) / 2;
  return tween::MoveWorldX(screen, from, seconds).From().Ease(Ease::Linear);
}

void PlayEffect(const AudioClip& clip) { BgMusicController::playAudio(clip, SoundType::_SFX); }

}  // namespace

TOVIN_COMPONENT(BGAnimation);

void BGAnimation::Describe(Schema& schema) {
  schema.Field("isTest", &BGAnimation::isTest)
      .Field("clip_Rotate1", &BGAnimation::clip_Rotate1)
      .Field("clip_Rotate2", &BGAnimation::clip_Rotate2)
      .Field("clip_Rotate3", &BGAnimation::clip_Rotate3)
      .Field("clip_Skate", &BGAnimation::clip_Skate)
      .Field("clip_Spring1", &BGAnimation::clip_Spring1)
      .Field("clip_Spring2", &BGAnimation::clip_Spring2)
      .Field("clip_Spring3", &BGAnimation::clip_Spring3)
      .Handler("RoundJumpAudio", &BGAnimation::RoundJumpAudio)
      .Handler("SpringJumpAudio", &BGAnimation::SpringJumpAudio)
      .Handler("SketAudio", &BGAnimation::SketAudio)
      .Handler("ChangeScreen", &BGAnimation::ChangeScreen)
      .Handler("startAnim", &BGAnimation::startAnim)
      .Handler("stopAllRoutines", &BGAnimation::stopAllRoutines)
      .Handler("OnLandMove", &BGAnimation::OnLandMove);
}

Ref<Object> BGAnimation::Spawn() {
  Destroy(Current());
  return StackManager::SpawnUIObjectFromResource(kFolder, kName);
}

Ref<Object> BGAnimation::Current() { return StackManager::CanvasUIInstance().Find(kName); }

void BGAnimation::HideLion() {
  if (const Ref<Object> background = Current()) background->At("Lion").SetActive(false);
}

void BGAnimation::OnCreate() {
  PlaceLion();
  // The lion is placed at creation and once more whenever the resolution changes.
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &BGAnimation::PlaceLion);
}

void BGAnimation::OnFirstFrame() {
  // The rotation moves on first, since the routine that picks between reward and game reads its
  // result.
  ScreenManager::Instance->NextScreenName();
  Constants::isTouchAvailable = false;
  if (!isTest) {
    game_ = GameTable::AtLocation(Constants::Location);
    // A game with its own hide action, such as Tracing's, is not deactivated here; that action
    // replaces the default.
    if (game_) game_.Run(Change().hide ? Change().hide : [](Object& screen) { screen.SetActive(false); });
    StackManager::HideAllBG(false);
  }
  Start(&BGAnimation::startAllRoutines);
  if (game_) Start(&BGAnimation::NextScreen);
}

void BGAnimation::OnDeactivate() {
  // Destroys a reward still waiting for its turn. BringReward clears the reference just before
  // showing it, so a visible reward outlives the backdrop.
  Destroy(waitingReward_);
  if (game_) game_.Run(Change().onBackgroundGone);
}

void BGAnimation::PlaceLion() {
  Object& lion = Self().At("Lion");
  lion.scale = {Constants::TovinScale(), Constants::TovinScale()};
  lion.anchoredPosition = Constants::TovinPos();
  // Only x is replaced on a tall display; y and the scale stay as set above. Coming last, it wins
  // over the shared position.
  if (ResolutionDetector::screenTypeSettingScreen == ScreenType::Tall) lion.anchoredPosition.x = kTallLionX;
}

Routine BGAnimation::startAllRoutines() {
  Start(Self().Get<LionTransition>("Lion")->TrasactionScreen());
  // Without a game there is no RoundChange to read, and the scenery starts with no delay.
  co_await Seconds(game_ ? Change().sceneryDelay : 0);
  Start(&BGAnimation::DriftScenery);
}

Routine BGAnimation::DriftScenery() {
  co_await NextFrame();
  // The distances are relative, so land standing at 0 ends at -960. The tweens are not awaited:
  // all five layers move together for 2.5 seconds and the routine itself ends at once.
  for (const auto& [layer, distance] : kDrifts) {
    tween::MoveX(Self().At(layer), -distance, kDriftSeconds).Relative().Ease(Ease::Linear);
  }
}

void BGAnimation::stopAllRoutines() {
  // In a test no reset of the trigger is scheduled. The routine that brings the next screen is not
  // stopped here.
  if (!isTest) CallAfter(kResetAfterStopSeconds, &BGAnimation::startAnim);
  Stop(&BGAnimation::DriftScenery);
}

void BGAnimation::ChangeScreen() { CallAfter(kResetAfterChangeSeconds, &BGAnimation::startAnim); }

void BGAnimation::startAnim() {
  if (const Ref<Animator> animator = Self().Get<Animator>("Lion"))
    animator->ResetTrigger(Self().Get<LionTransition>("Lion")->TrigName);
}

Routine BGAnimation::NextScreen() {
  const ScreenManager& rotation = *ScreenManager::Instance;
  Log("BGAnim:NextScreen:Constants.Location : {} | StickerScreenLaunch={}", Constants::Location,
      rotation.completedLevels);
  // Both conditions are needed: a special screen must be due, and the game must name a location
  // for rewards.
  if (rotation.spawnSpecialScreen && !Change().rewardLocation.empty()) {
    co_await BringReward();
  } else {
    co_await BringGameBack();
  }
}

Routine BGAnimation::BringReward() {
  ScreenManager& rotation = *ScreenManager::Instance;
  // Taken before the spawn below, so that the reward's own pictures and cached assets fall after
  // the marks.
  rotation.rewardSinceFrame = PicturesFrame();
  rotation.rewardSinceCached = Library::CacheMark();
  const Ref<Object> reward = StackManager::SpawnObjectFromResource(kFolder, rotation.nextScreenName);
  reward->SetActive(false);
  // waitingReward_ lets OnDeactivate remove the hidden reward if this backdrop goes during the
  // wait.
  rotation.CurrentGameScreen = waitingReward_ = reward;
  rotation.CurrentLocation = Change().rewardLocation;
  co_await Seconds(Change().reward.wait);

  // From here the reward is no longer this backdrop's to destroy.
  waitingReward_ = nullptr;
  reward->SetActive(true);
  co_await SlideIn(*reward, Change().reward.slide);
  game_.Run(Change().onRewardIn);
  RewardScreen::BeginShow(reward);
}

Routine BGAnimation::BringGameBack() {
  ScreenManager::Instance->CurrentGameScreen = game_.screen;
  co_await Seconds(Change().game.wait);
  // The wait gives the game time to be closed. Without this test the slide would dereference a
  // screen that is gone.
  if (!game_) co_return;

  game_.Run(Change().show ? Change().show : [](Object& screen) { screen.SetActive(true); });
  const Tween slide = SlideIn(*game_.screen, Change().game.slide);
  // The slide is already running during this wait. With a 1.74 second slide and a delay of 0.5,
  // the hook runs at 0.5 and the await below takes the remaining 1.24.
  if (Change().slideInHookDelay > 0) co_await Seconds(Change().slideInHookDelay);
  game_.Run(Change().onSlideIn);
  co_await slide;
  game_.Run(Change().onBack);
  // Each reward is seldom the same as the last: its friends, sounds and pictures would fill the memory round
  // after round.
  ScreenManager& rotation = *ScreenManager::Instance;
  // Runs only after the slide, when the game covers the view again. Putting back -1 keeps a later
  // round without a reward from forgetting anything twice.
  if (rotation.rewardSinceCached >= 0)
    Library::ForgetCachedSince(std::exchange(rotation.rewardSinceCached, -1));
  if (rotation.rewardSinceFrame >= 0) ForgetPicturesMadeSince(std::exchange(rotation.rewardSinceFrame, -1));
}

Routine BGAnimation::RoundJumpAudio() {
  co_await Seconds(0.3f);
  PlayEffect(clip_Rotate1);
  co_await Seconds(1);
  PlayEffect(clip_Rotate3);
  PlayEffect(clip_Rotate2);
  co_await Seconds(3);
  PlayEffect(clip_Rotate1);
}

// Counted from the call, the springs sound at 0.5, 1.0 and 1.8 seconds, and the tail bone gets its
// scale of 1 at 2.5.
Routine BGAnimation::SpringJumpAudio() {
  co_await Seconds(0.5f);
  PlayEffect(clip_Spring1);
  co_await Seconds(0.5f);
  PlayEffect(clip_Spring2);
  co_await Seconds(0.8f);
  PlayEffect(clip_Spring3);
  co_await Seconds(0.7f);
  Self().At("Lion").GetInChildren<Skeleton>()->ScaleBone("tail", 1);
}

void BGAnimation::SketAudio() { PlayEffect(clip_Skate); }

void BGAnimation::OnLandMove(float x) { Self().At(kLand).anchoredPosition.x = x; }

}  // namespace tovin
