#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tovin {

class AudioSource;

// The main scene's sound player: one channel each for voice, praise, effects and music.
class BgMusicController : public Component {
 public:
  enum class SoundType { _Vocal, _Motivation, _SFX, _Music };
  static constexpr float kGameplayMusicVolume = 0.3f;

  static inline Ref<BgMusicController> _instance;

  Ref<AudioSource> _SFX;
  Ref<AudioSource> _Vocal;
  Ref<AudioSource> _Motivation;
  Ref<AudioSource> _Music;
  Ref<AudioSource> _other;
  AudioClip MainMenuMusic;
  AudioClip GoodJobMusic;

  static void Describe(Schema& schema);

  // Plays over whatever the channel is playing. All but music obey the sound switch.
  static void playAudio(const AudioClip& _clip, SoundType _soundtype);
  static void stopAllGameplayAudio();
  static void FadeInOutVocals(bool muteVolume);

  static void ChangeBackgroundMusicVolume(float volume);
  // Starts the music afresh, or stops it if the music switch is off.
  static void PlayBGMusic();
  static void StopBackgroundMusicinOurStory();
  // Stops a game's own tune and takes it off the music source, so that the next PlayBGMusic brings back the
  // home screen's.
  static void ClearTune();
  static void StartBackgroundMusicinOurStory();

  // These change the tune with a dip and a rise. Start them on a component that outlives the dip.
  static Routine MainMenuBackgroundMusic();
  static Routine GoodJobBackgroundMusic();
  static Routine ChangeToGamePlayBackgroundMusic();
  static Routine CollectLetterModeBackgroundMusic(AudioClip _clip);

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Start(MainMenuBackgroundMusic()); }
  AudioSource& Channel(SoundType type) const;
};

using SoundType = BgMusicController::SoundType;

// Plays a clip on the caller's own source; the caller decides whether the sound switch allows it.
struct AudioPlayer {
  static void PlayOneShotAudio(const Ref<AudioSource>& source, const AudioClip& clip);
  static void PlayBackdround(const Ref<AudioSource>& source, const AudioClip& clip) {
    PlayOneShotAudio(source, clip);
  }
};

}  // namespace tovin
