/*
 * Runs a visit to a game as a loop that callbacks drive. Register puts the handlers in GameTable,
 * and OnFirstFrame starts the first round. An accepted Next clears the round away and, after the
 * frame's delay, spawns the background; when the screen is back, OnBGAnimComplete starts the next
 * round. betweenRounds_ is true from the accepted press to that return and keeps a second press
 * out. Lion and closeBtn are made on demand when found empty, so destroying one is enough to get a
 * fresh one later.
 */
#include "games/common/round_game.h"

#include "app/audio/bg_music_controller.h"
#include "app/audio/click_sound.h"
#include "app/display/resolution_detector.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/screen_navigation.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "characters/lion/game_lion.h"
#include "engine/scene/schema.h"
#include "games/common/props.h"
#include "games/common/voices.h"
#include "home/flow/between_rounds_walk.h"
#include "home/flow/close_handle.h"
#include "home/flow/reward_rotation.h"

namespace tovin {
namespace {

constexpr float kNextLockSeconds = 0.7f;
constexpr float kTaskCompletePeriod = 8;

}  // namespace

void RoundGame::Describe(Schema& schema) {
  schema.Field("clip_TaskComplete", &RoundGame::clip_TaskComplete)
      .Handler("OnNextButtonPressed", &RoundGame::OnNextButtonPressed)
      .Handler("OnCloseButtonPressed", &RoundGame::OnCloseButtonPressed);
}

// closeKey is passed twice, as the key and as the reward location, and ShowCloseHandle later
// stores the same string in RewardRotation. Without preparesBehindReward, SetCollectPopup is tied
// to the slide-in alone.
void RoundGame::Register(const RoundFrame& frame) {
  const GameAction prepare = On(&RoundGame::SetCollectPopup);
  GameTable::Register({.screenName = frame.screenName,
                       .closeKey = frame.closeKey,
                       .close = On(&RoundGame::CloseScreen),
                       .next = On(&RoundGame::OnNextButtonPressed),
                       .rabbits = frame.rabbits,
                       .rounds = RoundChange{.location = frame.location,
                                             .rewardLocation = frame.closeKey,
                                             .sceneryDelay = frame.sceneryDelay,
                                             .game = frame.gamePace,
                                             .reward = frame.rewardPace,
                                             .slideInHookDelay = frame.slideInHookDelay,
                                             .onSlideIn = prepare,
                                             .onBack = On(&RoundGame::OnBGAnimComplete),
                                             .onRewardIn = frame.preparesBehindReward ? prepare : nullptr}});
}

void RoundGame::OnActivate() {
  Session::Location = frame_.location;
  clip_Title = Phrase(frame_.instruction);
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &RoundGame::OnDisplayChanged);
  if (frame_.ownsArrowKeys) KeyboardMode::updateSendNavigationEventsFlag(false);
}

void RoundGame::OnFirstFrame() {
  StackManager::Push(Self());
  StackManager::ShowGameBG(true);
  BgMusicController::ChangeBackgroundMusicVolume(BgMusicController::kGameplayMusicVolume);
  EnsureLion();
  StartFirstRound();
}

void RoundGame::OnDeactivate() {
  ResolutionDetector::OnResolutionChangedEvent.Remove(this);
  if (frame_.ownsArrowKeys) KeyboardMode::updateSendNavigationEventsFlag(true);
  if (StackManager::Instance()) StackManager::ShowGameBG(false);
  StackManager::isBackFromGamePlay = true;
}

void RoundGame::OnDisplayChanged() {
  PlaceLion(Lion);
  ApplyLayout();
}

// Makes a lion only if there is none, but places him on every call, so it can be repeated at any
// point of a round.
void RoundGame::EnsureLion() {
  if (!Lion) Lion = CreateLion(LionParent(), frame_.keepsLion ? "LionModel" : "Lion");
  PlaceLion(Lion);
}

void RoundGame::ShowLion() {
  EnsureLion();
  Lion->SetActive(true);
  BetweenRoundsWalk::HideLion();
}

void RoundGame::ShowCloseHandle() {
  if (IsClosing()) return;
  if (!closeBtn) closeBtn = CloseHandle::Spawn(frame_.closeKey);
  closeBtn->SetActive(true);
  RewardRotation::Instance->CurrentLocation = frame_.closeKey;
}

void RoundGame::RepeatTaskComplete() {
  // Without this a second call would add another series of repeats to the first.
  CancelCall(&RoundGame::PlayTaskComplete);
  CallEvery(0, kTaskCompletePeriod, &RoundGame::PlayTaskComplete);
}

void RoundGame::PlayTaskComplete() { PlaySound(clip_TaskComplete); }

void RoundGame::OnNextButtonPressed() {
  if (!InputLock::canInput() || betweenRounds_ || IsClosing()) return;
  if (frame_.ownsArrowKeys) KeyboardMode::updateSendNavigationEventsFlag(true);
  // Asked before betweenRounds_ is set: a press spent on a certificate leaves the round as it is,
  // and Next can be accepted later.
  if (ShowPendingCertificate()) {
    if (closeBtn && frame_.hidesHandleForCertificate) closeBtn->SetActive(false);
    return;
  }
  betweenRounds_ = true;
  // With the old handle gone, ShowCloseHandle spawns a new one in the next round.
  Destroy(closeBtn);
  Session::isTouchAvailable = false;
  CancelCall(&RoundGame::PlayTaskComplete);
  if (frame_.silencesAtNext) BgMusicController::stopAllGameplayAudio();
  Next().Hide();
  GameUIController::AcceptPress(nullptr, kNextLockSeconds);
  if (Lion) {
    Lion->Get<GameLion>()->userInteracted = false;
    Start(Lion->Get<GameLion>()->Idle());
  }
  CallAfter(frame_.handOverDelay, &RoundGame::ForLionReverseAnimation);
  OnNext();
}

void RoundGame::ForLionReverseAnimation() {
  // A destroyed lion leaves Lion empty, which the next line and EnsureLion rely on; a kept one is
  // only hidden.
  if (!frame_.keepsLion) Destroy(Lion);
  if (Lion) Lion->SetActive(false);
  OnHandedOver(*BetweenRoundsWalk::Spawn());
}

void RoundGame::OnBGAnimComplete() {
  betweenRounds_ = false;
  EnsureLion();
  Next().Hide();
  StartNextRound();
  // Comes after StartNextRound, so that what the new round has put on the screen can be selected.
  if (const auto navigator = Self().Get<ScreenNavigation>()) navigator->SelectFirstSelectable();
}

void RoundGame::OnCloseButtonPressed() {
  if (StackManager::IsLeafAnimation()) return;
  ClickSound::Play();
  // The count is reset here and not in CloseScreen, which GameTable's close calls directly.
  RewardRotation::Instance->completedLevels = 0;
  CloseScreen();
}

void RoundGame::CloseScreen() {
  if (IsClosing()) return;
  // A hand-over still pending after Next would spawn the background while the screen is leaving.
  CancelCall(&RoundGame::ForLionReverseAnimation);
  CancelCall(&RoundGame::PlayTaskComplete);
  if (Lion) Lion->Get<GameLion>()->userInteracted = false;
  OnClosing();
  LeaveGame(Self(), frame_.closingBackdrop);
}

}  // namespace tovin
