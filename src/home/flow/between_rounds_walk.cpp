/*
 * Plays the change of round on the "GamePlayBG" object. Its first frame finds the game in
 * GameTable, hides it and starts two routines side by side: one for the lion and the scenery, one
 * for the arriving screen. Nothing joins the two, so they keep step only through the seconds in
 * the game's RoundChange. RewardRotation says whether a reward or the game comes, and carries the
 * memory marks from the walk that made a reward to the later walk that brings the game back.
 */
#include "home/flow/between_rounds_walk.h"

#include "app/audio/bg_music_controller.h"
#include "app/display/lion_placement.h"
#include "app/display/resolution_detector.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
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

constexpr const char* kFolder = "UIPrefab";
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

// From() makes the given x the start and the screen's present place the end, so the screen must
// already stand where it is to finish. In a world 20 wide it starts at 12 + (20 - 17.75) / 2 =
// 13.125; at 17.75 or less it starts at 12.
Tween SlideIn(Object& screen, float seconds) {
  // A wider display moves the start out by as much as it moves the edge.
  const float from = kSlideFromWorldX + std::max(0.f, screen.WorldBounds().size.x - kReferenceWorldWidth) / 2;
  return tween::MoveWorldX(screen, from, seconds).From().Ease(Ease::Linear);
}

void PlayEffect(const AudioClip& clip) { BgMusicController::playAudio(clip, SoundType::_SFX); }

}  // namespace

TOVIN_COMPONENT(BetweenRoundsWalk);

void BetweenRoundsWalk::Describe(Schema& schema) {
  schema.Field("isTest", &BetweenRoundsWalk::isTest)
      .Field("clip_Rotate1", &BetweenRoundsWalk::clip_Rotate1)
      .Field("clip_Rotate2", &BetweenRoundsWalk::clip_Rotate2)
      .Field("clip_Rotate3", &BetweenRoundsWalk::clip_Rotate3)
      .Field("clip_Skate", &BetweenRoundsWalk::clip_Skate)
      .Field("clip_Spring1", &BetweenRoundsWalk::clip_Spring1)
      .Field("clip_Spring2", &BetweenRoundsWalk::clip_Spring2)
      .Field("clip_Spring3", &BetweenRoundsWalk::clip_Spring3)
      .Handler("RoundJumpAudio", &BetweenRoundsWalk::RoundJumpAudio)
      .Handler("SpringJumpAudio", &BetweenRoundsWalk::SpringJumpAudio)
      .Handler("SketAudio", &BetweenRoundsWalk::SketAudio)
      .Handler("ChangeScreen", &BetweenRoundsWalk::ChangeScreen)
      .Handler("startAnim", &BetweenRoundsWalk::startAnim)
      .Handler("stopAllRoutines", &BetweenRoundsWalk::stopAllRoutines)
      .Handler("OnLandMove", &BetweenRoundsWalk::OnLandMove);
}

Ref<Object> BetweenRoundsWalk::Spawn() {
  Destroy(Current());
  return StackManager::SpawnUIObjectFromResource(kFolder, kName);
}

Ref<Object> BetweenRoundsWalk::Current() { return StackManager::CanvasUIInstance().Find(kName); }

void BetweenRoundsWalk::HideLion() {
  if (const Ref<Object> background = Current()) background->At("Lion").SetActive(false);
}

void BetweenRoundsWalk::OnCreate() {
  PlaceLion();
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &BetweenRoundsWalk::PlaceLion);
}

void BetweenRoundsWalk::OnFirstFrame() {
  // This comes before NextScreen is started, because that routine reads spawnSpecialScreen and
  // nextScreenName from the same rotation.
  RewardRotation::Instance->NextScreenName();
  Session::isTouchAvailable = false;
  if (!isTest) {
    // With no game at this location game_ stays empty, and only the lion and the scenery run.
    // Change() dereferences the game's entry, so each use of it needs a game found first.
    game_ = GameTable::AtLocation(Session::Location);
    if (game_) game_.Run(Change().hide ? Change().hide : [](Object& screen) { screen.SetActive(false); });
    StackManager::HideAllBG(false);
  }
  Start(&BetweenRoundsWalk::startAllRoutines);
  if (game_) Start(&BetweenRoundsWalk::NextScreen);
}

void BetweenRoundsWalk::OnDeactivate() {
  // waitingReward_ is set only while a reward has been made but not yet shown. A walk that goes
  // early takes that reward with it, and one already shown stays.
  Destroy(waitingReward_);
  if (game_) game_.Run(Change().onBackgroundGone);
}

void BetweenRoundsWalk::PlaceLion() {
  Object& lion = Self().At("Lion");
  lion.scale = {LionPlacement::Scale(), LionPlacement::Scale()};
  lion.anchoredPosition = LionPlacement::Position();
  if (ResolutionDetector::SettingsScreenClass() == ScreenType::Tall) lion.anchoredPosition.x = kTallLionX;
}

Routine BetweenRoundsWalk::startAllRoutines() {
  Start(Self().Get<TransitionLion>("Lion")->TransitionScreen());
  // With the default delay the drift runs from about 0.85 to 3.35 seconds, and the game is in
  // place soon after, at 1.8 + 1.74 = 3.54.
  co_await Seconds(game_ ? Change().sceneryDelay : 0);
  Start(&BetweenRoundsWalk::DriftScenery);
}

Routine BetweenRoundsWalk::DriftScenery() {
  co_await NextFrame();
  for (const auto& [layer, distance] : kDrifts) {
    tween::MoveX(Self().At(layer), -distance, kDriftSeconds).Relative().Ease(Ease::Linear);
  }
}

void BetweenRoundsWalk::stopAllRoutines() {
  if (!isTest) CallAfter(kResetAfterStopSeconds, &BetweenRoundsWalk::startAnim);
  // Only the scenery's routine is stopped. NextScreen runs on, so the reward or the game still
  // arrives.
  Stop(&BetweenRoundsWalk::DriftScenery);
}

void BetweenRoundsWalk::ChangeScreen() { CallAfter(kResetAfterChangeSeconds, &BetweenRoundsWalk::startAnim); }

// Starts nothing itself: it clears the trigger named by the lion's TransitionLion. ChangeScreen
// calls it after 3 seconds, stopAllRoutines after 1.1.
void BetweenRoundsWalk::startAnim() {
  if (const Ref<Animator> animator = Self().Get<Animator>("Lion"))
    animator->ResetTrigger(Self().Get<TransitionLion>("Lion")->TrigName);
}

Routine BetweenRoundsWalk::NextScreen() {
  const RewardRotation& rotation = *RewardRotation::Instance;
  Log("BGAnim:NextScreen:Location : {} | StickerScreenLaunch={}", Session::Location,
      rotation.completedLevels);
  // A game whose rewardLocation is empty gets its next round at once, even when the rotation has a
  // special screen due.
  if (rotation.spawnSpecialScreen && !Change().rewardLocation.empty()) {
    co_await BringReward();
  } else {
    co_await BringGameBack();
  }
}

Routine BetweenRoundsWalk::BringReward() {
  RewardRotation& rotation = *RewardRotation::Instance;
  // Both marks are taken before the reward is spawned, so that what it loads and draws counts as
  // newer than they are and can be forgotten later.
  rotation.rewardSinceFrame = PicturesFrame();
  rotation.rewardSinceCached = Library::CacheMark();
  const Ref<Object> reward = StackManager::SpawnObjectFromResource(kFolder, rotation.nextScreenName);
  reward->SetActive(false);
  rotation.CurrentGameScreen = waitingReward_ = reward;
  rotation.CurrentLocation = Change().rewardLocation;
  co_await Seconds(Change().reward.wait);

  waitingReward_ = nullptr;
  reward->SetActive(true);
  co_await SlideIn(*reward, Change().reward.slide);
  game_.Run(Change().onRewardIn);
  RewardScreen::BeginShow(reward);
}

Routine BetweenRoundsWalk::BringGameBack() {
  RewardRotation::Instance->CurrentGameScreen = game_.screen;
  co_await Seconds(Change().game.wait);
  // The screen may have been destroyed during the wait, and the slide below dereferences it.
  if (!game_) co_return;

  game_.Run(Change().show ? Change().show : [](Object& screen) { screen.SetActive(true); });
  const Tween slide = SlideIn(*game_.screen, Change().game.slide);
  if (Change().slideInHookDelay > 0) co_await Seconds(Change().slideInHookDelay);
  game_.Run(Change().onSlideIn);
  co_await slide;
  game_.Run(Change().onBack);
  // Each reward is seldom the same as the last: its friends, sounds and pictures would fill the memory round
  // after round.
  RewardRotation& rotation = *RewardRotation::Instance;
  // A mark of -1 means that there is nothing to forget. The exchange puts -1 back, so each reward
  // is cleared up once, and only after the game is in place again.
  if (rotation.rewardSinceCached >= 0)
    Library::ForgetCachedSince(std::exchange(rotation.rewardSinceCached, -1));
  if (rotation.rewardSinceFrame >= 0) ForgetPicturesMadeSince(std::exchange(rotation.rewardSinceFrame, -1));
}

// Counted from the call, the clips sound at 0.3 seconds, two together at 1.3, and the first again
// at 4.3.
Routine BetweenRoundsWalk::RoundJumpAudio() {
  co_await Seconds(0.3f);
  PlayEffect(clip_Rotate1);
  co_await Seconds(1);
  PlayEffect(clip_Rotate3);
  PlayEffect(clip_Rotate2);
  co_await Seconds(3);
  PlayEffect(clip_Rotate1);
}

Routine BetweenRoundsWalk::SpringJumpAudio() {
  co_await Seconds(0.5f);
  PlayEffect(clip_Spring1);
  co_await Seconds(0.5f);
  PlayEffect(clip_Spring2);
  co_await Seconds(0.8f);
  PlayEffect(clip_Spring3);
  co_await Seconds(0.7f);
  Self().At("Lion").GetInChildren<Skeleton>()->ScaleBone("tail", 1);
}

void BetweenRoundsWalk::SketAudio() { PlayEffect(clip_Skate); }

// Sets the land's x outright, while the drift moves the same layer by a relative tween.
void BetweenRoundsWalk::OnLandMove(float x) { Self().At(kLand).anchoredPosition.x = x; }

}  // namespace tovin
