/*
 * Plays one-shot sounds on an audio source chosen by type, and moves the music source from tune to
 * tune. The static methods reach the sources through _instance, so a controller must have been
 * created before they are used. Tune changes go through ChangeTune, a coroutine that lowers the
 * volume, swaps the clip and raises the volume again.
 */
#include "app/audio/bg_music_controller.h"

#include "app/settings/child_settings.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

struct TuneChange {
  float dipVolume;
  // Counted from the start of the dip and shorter than kDipSeconds in both uses, so the swap comes
  // before the dip is complete: with kToGameplay, a fade from 1 towards 0.1 has reached about 0.73
  // after 0.3 seconds.
  float swapAfter;
  float finalVolume;
};

constexpr TuneChange kToFullVolume{0.3f, 0.9f, 1};
constexpr TuneChange kToGameplay{0.1f, 0.3f, BgMusicController::kGameplayMusicVolume};
constexpr float kDipSeconds = 1;
constexpr float kRiseSeconds = 1.3f;
constexpr float kVolumeChangeSeconds = 0.3f;

AudioSource& Music() { return *BgMusicController::_instance->_Music; }

void FadeMusic(float volume, float seconds) { tween::Volume(Music(), volume, seconds).Ease(Ease::Linear); }

Routine ChangeTune(AudioClip tune, TuneChange change) {
  // With music off the source keeps its old clip, which is what a later PlayBGMusic will then
  // play.
  if (!ChildSettings::MusicIsOn()) co_return;
  FadeMusic(change.dipVolume, kDipSeconds);
  co_await Seconds(change.swapAfter);
  // Set even if the music has been switched off meanwhile, so that PlayBGMusic finds the new tune
  // later.
  Music().clip = tune;
  // The switch may have gone off during the dip.
  if (ChildSettings::MusicIsOn()) Music().Play();
  FadeMusic(change.finalVolume, kRiseSeconds);
}

}  // namespace

TOVIN_COMPONENT(BgMusicController);

void BgMusicController::Describe(Schema& schema) {
  schema.Field("_SFX", &BgMusicController::_SFX)
      .Field("_Vocal", &BgMusicController::_Vocal)
      .Field("_Motivation", &BgMusicController::_Motivation)
      .Field("_Music", &BgMusicController::_Music)
      .Field("_other", &BgMusicController::_other)
      .Field("MainMenuMusic", &BgMusicController::MainMenuMusic)
      .Field("GoodJobMusic", &BgMusicController::GoodJobMusic);
}

void BgMusicController::OnCreate() {
  // A later controller does not take over while the first is still referenced.
  if (!_instance) _instance = this;
}

AudioSource& BgMusicController::Channel(SoundType type) const {
  switch (type) {
    case SoundType::_Vocal: return *_Vocal;
    case SoundType::_Motivation: return *_Motivation;
    case SoundType::_SFX: return *_SFX;
    case SoundType::_Music: return *_Music;
  }
  // Reached only by a value outside the four named ones, since the switch returns for each of
  // those.
  return *_other;
}

void BgMusicController::playAudio(const AudioClip& _clip, SoundType _soundtype) {
  if (ChildSettings::SoundIsOn() || _soundtype == SoundType::_Music)
    _instance->Channel(_soundtype).PlayOneShot(_clip);
}

void BgMusicController::stopAllGameplayAudio() {
  for (const SoundType type : {SoundType::_SFX, SoundType::_Vocal, SoundType::_Motivation}) {
    _instance->Channel(type).Stop();
  }
}

// Takes effect at once, and unmuting sets full volume whatever it was before.
void BgMusicController::FadeInOutVocals(bool muteVolume) { _instance->_Vocal->volume = muteVolume ? 0 : 1; }
void BgMusicController::ChangeBackgroundMusicVolume(float volume) { FadeMusic(volume, kVolumeChangeSeconds); }
void BgMusicController::StopBackgroundMusicinOurStory() { Music().Stop(); }
void BgMusicController::ClearTune() { Music().clip = {}; }

void BgMusicController::PlayBGMusic() {
  if (!ChildSettings::MusicIsOn()) {
    Music().Stop();
  } else if (Music().clip) {
    // No volume is set here: the tune plays at the level the last fade left.
    Music().Play();
  } else {
    // Runs on the controller, so the change does not depend on the calling screen.
    _instance->Start(MainMenuBackgroundMusic());
  }
}

void BgMusicController::StartBackgroundMusicinOurStory() {
  Log("StartBackgroundMusicinOurStory");
  PlayBGMusic();
}

Routine BgMusicController::MainMenuBackgroundMusic() {
  Log("==>MainMenuBackgroundMusic");
  // With the home tune already on the source, this neither restarts it nor changes its volume.
  if (Music().clip != _instance->MainMenuMusic) co_await ChangeTune(_instance->MainMenuMusic, kToFullVolume);
}

Routine BgMusicController::GoodJobBackgroundMusic() {
  Log("==>GoodJobBackgroundMusic");
  co_await ChangeTune(_instance->GoodJobMusic, kToFullVolume);
}

Routine BgMusicController::CollectLetterModeBackgroundMusic(AudioClip _clip) {
  Log("==>CollectLetterModeBackgroundMusic");
  co_await ChangeTune(_clip, kToFullVolume);
}

// Has no such check: the home tune is set and started again even if it is the current one, and
// ends at 0.3 instead of 1.
Routine BgMusicController::ChangeToGamePlayBackgroundMusic() {
  return ChangeTune(_instance->MainMenuMusic, kToGameplay);
}

void AudioPlayer::PlayOneShotAudio(const Ref<AudioSource>& source, const AudioClip& clip) {
  source->PlayOneShot(clip);
}

}  // namespace tovin
