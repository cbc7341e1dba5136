/*
 * Stages the good-job party: ribbon, praise, balloons, then the guests one after another.
 * StartAnimation sets the scene, after which taps on balloons and guests restart an idle
 * countdown. That countdown, OnAutoNextButton, is also the way out: it pops the remaining
 * balloons, sends the guests off and hands back. A single flag, fromAutoNext, tells the pops made
 * by that routine from those of the child.
 */
#include "rewards/balloons/good_job.h"

#include "app/audio/bg_music_controller.h"
#include "app/navigation/input_lock.h"
#include "app/settings/session.h"
#include "characters/lion/transition_lion.h"
#include "content/asset_bundle_manager.h"
#include "engine/scene/schema.h"
#include "profiles/stored/stored_value.h"
#include "rewards/balloons/party_balloons.h"
#include "rewards/balloons/party_guests.h"

namespace tovin {
namespace {

constexpr DeviceValue<int> kVisits{"Goodjob_HandAnima_Count", 0, "How many times the good job screen came."};
constexpr int kPopsThatEndIt = 8;
constexpr float kIdleSeconds = 10;
constexpr float kTapLockSeconds = 1.5f;
constexpr float kAutoPopGap = 0.1f;

}  // namespace

TOVIN_COMPONENT(GoodJob);

void GoodJob::Describe(Schema& schema) {
  schema.Field("Ribbon", &GoodJob::Ribbon)
      .Field("BalloonPanel", &GoodJob::BalloonPanel)
      .Field("Pella", &GoodJob::Pella)
      .Field("Quindle", &GoodJob::Quindle)
      .Field("Sorra", &GoodJob::Sorra)
      .Field("tovin_1", &GoodJob::tovin_1)
      .Field("tovin_2", &GoodJob::tovin_2)
      .Field("shoutAudio", &GoodJob::shoutAudio)
      .Field("Ribbon_Entry", &GoodJob::Ribbon_Entry)
      .Handler("PellaClick", &GoodJob::PellaClick)
      .Handler("QuindleClick", &GoodJob::QuindleClick)
      .Handler("SorraClick", &GoodJob::SorraClick)
      .Handler("OnCloseButtonPressed", &GoodJob::OnCloseButtonPressed);
}

void GoodJob::OnFirstFrame() {
  RewardScreen::OnFirstFrame();
  // Records that this screen has changed the music, so that OnDeactivate restores it only if the
  // first frame was reached.
  playsMusic_ = true;
  Start(BgMusicController::GoodJobBackgroundMusic());
  kVisits.Set(kVisits.Get() + 1);
  BalloonPanel->onTapped.Add(this, &GoodJob::PopBalloon);
  TransitionLion::Tapped().Add(this, &GoodJob::TovinClick);
}

void GoodJob::OnDeactivate() {
  RewardScreen::OnDeactivate();
  // The exchange clears the flag as it reads it, so a second deactivation doesn't restart the
  // gameplay music.
  if (!std::exchange(playsMusic_, false) || !BgMusicController::_instance) return;
  // Started on the music controller and not on this screen, which is just being deactivated.
  BgMusicController::_instance->Start(BgMusicController::ChangeToGamePlayBackgroundMusic());
  BgMusicController::ChangeBackgroundMusicVolume(BgMusicController::kGameplayMusicVolume);
}

Routine GoodJob::StartAnimation() {
  co_await Seconds(1);
  if (TransitionLion::instance) Start(TransitionLion::instance->GoodJobAnimation());
  Ribbon->SetActive(true);
  BgMusicController::playAudio(Ribbon_Entry, SoundType::_SFX);
  co_await Seconds(0.4f);
  BgMusicController::playAudio(
      AssetBundleManager::LoadAudioFromAssetBundle("good_job", Session::tracingLocale),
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
  // The Next button comes 1 + 0.4 + 1.5 + 3 + 0.6 + 0.3 = 6.8 s after the start, once the last
  // guest has been called in.
  ShowNextButton();
  RestartTimeout();
}

void GoodJob::PopBalloon(Ref<Object> balloon) {
  if (!InputLock::canInput() || !BalloonPanel->Pop(*balloon)) return;
  ++pops_;
  // While OnAutoNextButton does the popping the countdown must be left alone, as RestartTimeout
  // would stop the very routine that is making these pops.
  if (!fromAutoNext) RestartTimeout();
}

// The common gate for the four guests. A tap that gets through puts off the end of the party and
// locks input for 1.5 s, so the guests' reactions don't pile up.
bool GoodJob::AcceptCharacterTap() {
  if (!InputLock::canInput()) return false;
  RestartTimeout();
  kHandTapped.Set(1);
  InputLock::DisableInputForDelay(kTapLockSeconds);
  return true;
}

void GoodJob::TovinClick() {
  // The counter moves only on accepted taps. The first plays tovin_1, the second tovin_2, and
  // later ones are silent but still restart the countdown.
  if (AcceptCharacterTap() && ++tovinCOunter <= 2) PlayClip(tovinCOunter == 1 ? tovin_1 : tovin_2);
}

void GoodJob::PellaClick() {
  if (AcceptCharacterTap()) Pella->OnTapped();
}

void GoodJob::QuindleClick() {
  if (AcceptCharacterTap()) Quindle->OnTapped();
}

void GoodJob::SorraClick() {
  if (AcceptCharacterTap()) Sorra->OnTapped();
}

void GoodJob::OnCloseButtonPressed() { Start(&GoodJob::OnAutoNextButton, true); }

void GoodJob::RestartTimeout() {
  // The old countdown is stopped first so that just one runs. After seven pops the new one waits
  // 10 s; PopBalloon has already counted the eighth when it calls here, so that one skips the
  // wait.
  Stop(&GoodJob::OnAutoNextButton);
  Start(&GoodJob::OnAutoNextButton, pops_ >= kPopsThatEndIt);
}

Routine GoodJob::OnAutoNextButton(bool skipTimer) {
  if (!skipTimer) co_await Seconds(kIdleSeconds);
  fromAutoNext = true;
  for (const Ref<Object>& balloon : BalloonPanel->Balloons()) {
    PopBalloon(balloon);
    // The gap is kept for balloons already popped too, so nine balloons take about 0.9 s.
    co_await Seconds(kAutoPopGap);
  }
  // Leave tells whether there is an exit to wait for. With all three guests present the waits come
  // to 1 + 1 + 3 + 1 = 6 s; with none, only the final second remains.
  if (Quindle->Leave()) co_await Seconds(1);
  if (Sorra->Leave()) co_await Seconds(1);
  if (Pella->Leave()) co_await Seconds(3);
  co_await Seconds(1);
  HandBack();
}

}  // namespace tovin
