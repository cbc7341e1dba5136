#include "rewards/balloons/good_job.h"

#include "app/audio/bg_music_controller.h"
#include "app/navigation/input_lock.h"
#include "app/settings/constants.h"
#include "characters/lion/transition_lion.h"
#include "content/asset_bundle_manager.h"
#include "engine/scene/schema.h"
#include "platform/preferences.h"
#include "rewards/balloons/party_balloons.h"
#include "rewards/balloons/party_guests.h"

namespace tovin {
namespace {

constexpr const char* kVisitsKey = "Goodjob_HandAnima_Count";
constexpr const char* kTappedKey = "IsShownHandAnimation_Goodjob";
constexpr int kPopsThatEndIt = 8;
constexpr float kIdleSeconds = 10;
constexpr float kTapLockSeconds = 1.5f;
constexpr float kAutoPopGap = 0.1f;

}  // namespace

TOVIN_COMPONENT(goodjob);

void goodjob::Describe(Schema& schema) {
  schema.Field("Ribbon", &goodjob::Ribbon)
      .Field("BalloonPanel", &goodjob::BalloonPanel)
      .Field("Pella", &goodjob::Pella)
      .Field("Quindle", &goodjob::Quindle)
      .Field("Sorra", &goodjob::Sorra)
      .Field("tovin_1", &goodjob::tovin_1)
      .Field("tovin_2", &goodjob::tovin_2)
      .Field("shoutAudio", &goodjob::shoutAudio)
      .Field("Ribbon_Entry", &goodjob::Ribbon_Entry)
      .Handler("PellaClick", &goodjob::PellaClick)
      .Handler("QuindleClick", &goodjob::QuindleClick)
      .Handler("SorraClick", &goodjob::SorraClick)
      .Handler("OnCloseButtonPressed", &goodjob::OnCloseButtonPressed);
}

void goodjob::OnFirstFrame() {
  RewardScreen::OnFirstFrame();
  playsMusic_ = true;
  Start(BgMusicController::GoodJobBackgroundMusic());
  Preferences::SetInt(kVisitsKey, Preferences::GetInt(kVisitsKey) + 1);
  BalloonPanel->onTapped.Add(this, &goodjob::PopBalloon);
  TransitionLion::OnTapped.Add(this, &goodjob::TovinClick);
}

void goodjob::OnDeactivate() {
  RewardScreen::OnDeactivate();
  if (!std::exchange(playsMusic_, false) || !BgMusicController::_instance) return;
  BgMusicController::_instance->Start(BgMusicController::ChangeToGamePlayBackgroundMusic());
  BgMusicController::ChangeBackgroundMusicVolume(BgMusicController::kGameplayMusicVolume);
}

Routine goodjob::StartAnimation() {
  co_await Seconds(1);
  if (TransitionLion::instance) Start(TransitionLion::instance->GoodJobAnimation());
  Ribbon->SetActive(true);
  BgMusicController::playAudio(Ribbon_Entry, SoundType::_SFX);
  co_await Seconds(0.4f);
  BgMusicController::playAudio(
      AssetBundleManager::LoadAudioFromAssetBundle("good_job", Constants::tracingLocale),
      SoundType::_Motivation);
  BgMusicController::playAudio(shoutAudio, SoundType::_SFX);
  co_await Seconds(1.5f);
  Start(BalloonPanel->MoveBalloonTop());
  co_await Seconds(3);
  Pella->GoodJobDance();
  co_await Seconds(0.6f);
  Sorra->SlideIn();
  co_await Seconds(0.3f);
  Quindle->SlideIn();
  ShowNextButton();
  RestartTimeout();
}

void goodjob::PopBalloon(Ref<Object> balloon) {
  if (!InputLock::canInput() || !BalloonPanel->Pop(*balloon)) return;
  ++pops_;
  if (!fromAutoNext) RestartTimeout();
}

bool goodjob::AcceptCharacterTap() {
  if (!InputLock::canInput()) return false;
  RestartTimeout();
  Preferences::SetInt(kTappedKey, 1);
  InputLock::DisableInputForDelay(kTapLockSeconds);
  return true;
}

void goodjob::TovinClick() {
  if (AcceptCharacterTap() && ++tovinCOunter <= 2) PlayClip(tovinCOunter == 1 ? tovin_1 : tovin_2);
}

void goodjob::PellaClick() {
  if (AcceptCharacterTap()) Pella->OnTapped();
}

void goodjob::QuindleClick() {
  if (AcceptCharacterTap()) Quindle->OnTapped();
}

void goodjob::SorraClick() {
  if (AcceptCharacterTap()) Sorra->OnTapped();
}

void goodjob::OnCloseButtonPressed() { Start(&goodjob::OnAutoNextButton, true); }

void goodjob::RestartTimeout() {
  Stop(&goodjob::OnAutoNextButton);
  Start(&goodjob::OnAutoNextButton, pops_ >= kPopsThatEndIt);
}

Routine goodjob::OnAutoNextButton(bool skipTimer) {
  if (!skipTimer) co_await Seconds(kIdleSeconds);
  fromAutoNext = true;
  for (const Ref<Object>& balloon : BalloonPanel->Balloons()) {
    PopBalloon(balloon);
    co_await Seconds(kAutoPopGap);
  }
  if (Quindle->Leave()) co_await Seconds(1);
  if (Sorra->Leave()) co_await Seconds(1);
  if (Pella->Leave()) co_await Seconds(3);
  co_await Seconds(1);
  HandBack();
}

}  // namespace tovin
