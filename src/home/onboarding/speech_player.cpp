/*
 * Plays a speech from the side packs and mirrors its state on the button that opened it. Open
 * closes the previous speech first, and SetPlaying switches between sound and background music and
 * runs the progress timer. That timer also ends the speech, by calling Close near the end of the
 * clip.
 */
#include "home/onboarding/speech_player.h"

#include "app/audio/bg_music_controller.h"
#include "content/packs/side_packs.h"
#include "engine/audio/audio_source.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"

namespace tovin {
namespace {

constexpr float kUpdateSeconds = 0.1f;
constexpr float kEndMargin = 0.2f;

}  // namespace

std::string MinutesAndSeconds(float seconds) {
  // Rounding comes before the split, so 59.6 seconds become 60 and show as "01:00", not "00:60".
  const long whole = std::lround(seconds);
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void SpeechPlayer::Open(Object& button, int number, bool play) {
  Close();
  button_ = button;
  button.At("Normal").SetActive(false);
  button.At("PlayMode").SetActive(true);
  source->clip = SidePacks::GetAssetBundleSoundForSpeech(fmt::format("Speech_{}", number));
  ShowProgress(source->clip.Length(), 0, 0);
  SetPlaying(play);
}

void SpeechPlayer::Close() {
  if (!button_) return;
  // Has to come while button_ is still set; afterwards SetPlaying would return at once, with the
  // music still off and the timer still running.
  SetPlaying(false);
  button_->At("Normal").SetActive(true);
  button_->At("PlayMode").SetActive(false);
  button_ = nullptr;
  begun_ = false;
  source->Stop();
  source->clip = {};
}

void SpeechPlayer::SetPlaying(bool playing) {
  if (!button_) return;
  button_->At("PlayMode/btn_Play").SetActive(!playing);
  button_->At("PlayMode/btn_Pause").SetActive(playing);
  // The icons are set before this exit, because a speech opened without playing needs them
  // although playing_ was false already. Past it, a repeated call neither starts the music again
  // nor adds a second timer.
  if (std::exchange(playing_, playing) == playing) return;

  if (!playing) {
    source->Pause();
    CancelCall(&SpeechPlayer::UpdateProgress);
    if (BgMusicController::_instance) BgMusicController::StartBackgroundMusicinOurStory();
    return;
  }
  BgMusicController::StopBackgroundMusicinOurStory();
  if (std::exchange(begun_, true)) {
    source->Resume();
  } else {
    source->Play();
  }
  CallEvery(kUpdateSeconds, kUpdateSeconds, &SpeechPlayer::UpdateProgress);
}

void SpeechPlayer::UpdateProgress() {
  const float elapsed = source->Position();
  const float remaining = source->clip.Length() - elapsed;
  // A tick comes every 0.1 s, so the end is taken a little early: a 10 s clip closes at the first
  // tick past 9.8 s.
  if (remaining < kEndMargin) return Close();
  ShowProgress(elapsed, remaining, elapsed);
}

void SpeechPlayer::ShowProgress(float shownFirst, float remaining, float elapsed) {
  Object& progress = button_->At("PlayMode/ProgressContainer");
  progress.Get<Text>("txt_ClipLength")->text = MinutesAndSeconds(shownFirst);
  progress.Get<Text>("txt_ClipRemain")->text = "- " + MinutesAndSeconds(remaining);
  const Ref<Slider> slider = progress.Get<Slider>("Slider");
  slider->max = source->clip.Length();
  slider->SetValue(elapsed);
}

}  // namespace tovin
