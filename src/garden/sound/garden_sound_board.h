// The garden's sound board. Characters, toys and decor ask it for a sound by name, with a delay and the
// character it belongs to; the board's name table says which clip that is, on which source it plays and
// whether the delay counts. The board never consults the sound or music switches: the garden plays as it is.
//
//   GardenSoundBoard::Instance->SetSpecificAudio("Ball_Bounce", 0, CharacterName::Tovin);
//   GardenSoundBoard::Instance->SetRandomAudioFromList("BathTubActivity", 0, CharacterName::Tovin);
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "garden/core/garden_types.h"

namespace tovin {

class AudioSource;
class Library;

class GardenSoundBoard : public Component {
 public:
  static inline Ref<GardenSoundBoard> Instance;

  // The general source, for decor and music toys: the board's own.
  Ref<AudioSource> audioSource;
  Ref<AudioSource> tovinAudioSource;
  Ref<AudioSource> pellaAudioSource;
  Ref<AudioSource> BgAudioSource;

  // Set in the template rather than taken from the pack by name.
  AudioClip Yahoo_2;
  AudioClip wooohhhh;
  AudioClip Tv_Laugh_3;
  AudioClip Plane_Music;
  AudioClip egg_touch_magic_Dust_Garden;
  AudioClip Garde_Egg_bunny_Touch;
  AudioClip Pot_Rabbit_Tap;
  std::vector<AudioClip> MusicToyClips;

  // The shuffle bags, filled from the pack each time the board becomes active. A clip the pack lacks is an
  // empty entry.
  std::vector<AudioClip> Balloonpop;
  std::vector<AudioClip> PianoKeyBoardSounds;
  std::vector<AudioClip> BathTubSounds;
  std::vector<AudioClip> Px_BathTubSounds;
  std::vector<AudioClip> SkateBoardSounds;
  std::vector<AudioClip> Px_SkateBoardSounds;
  std::vector<AudioClip> TovinpickUpSounds;
  std::vector<AudioClip> Px_pickUpSounds;
  // Drawn from the bag drawn from last, which RandomPlayingNum numbers (1 to 5; 0 before the first draw).
  std::vector<AudioClip> AlreadyPlayedSounds;
  int RandomPlayingNum = 0;

  // The garden's pack, as the rooms fetched it, taken each time the board becomes active; while the game has
  // not fetched it, it stays as it was set.
  Ref<const Library> modeBundle;

  static void Describe(Schema& schema);

  // Plays the clip of a request name as the name table says; an unknown name logs "default|".
  void SetSpecificAudio(std::string_view Clipname, float Delay, CharacterName characterName);
  // Plays the next clip of the named shuffle bag at once; Delay has no effect.
  void SetRandomAudioFromList(std::string_view Clipname, float Delay, CharacterName characterName);
  // The playing primitive, on the lion's source or the rabbit's. For the caller to start on the board.
  Routine PlayAudioClip(AudioClip audioClip, float Delay, bool ISloopAudio, bool isTovinAudio);
  // Looping off and stop, on the general, the lion's and the rabbit's source.
  void StopAudioloop();
  // The same on the music source.
  void StopBgAudioloop();
  void StartBackgroundAudioClip();
  // Stops the music if it plays, leaving its looping as it is.
  void StopContentBackgroundMusic();
  void OnMusicToyButtonClick(int Index);
  // The seasonal theme's three clips, at once on the lion's source; Delay has no effect.
  void SetThemeBasedAudio(std::string_view Clipname, float Delay);
  // The bags shuffle as they are drawn from; there is nothing to do ahead.
  void ShuffleList() {}
  // The pack's clip of that name, or none when the pack or the clip is missing.
  AudioClip LoadAudioFromAssetBundle(std::string_view audioClip) const;

  // The clip loaded for a pack name, spoken in the interface language where it is a line; none if missing.
  AudioClip PackClip(std::string_view packName) const;

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void LoadClips();
  void FillBags();
  std::vector<AudioClip>* Bag(int number, bool rabbits);
  void DrawFrom(std::vector<AudioClip>& bag, int number, bool onLion);
  // On the lion's source for true, the rabbit's for false: after Delay, once or looping.
  void PlayOn(bool lion, const AudioClip& clip, float Delay, bool loop);

  std::map<std::string, AudioClip, std::less<>> clips_;
  std::vector<AudioClip>* lastBag_ = nullptr;
  // Counts StopAudioloop calls, so that a loop whose delay outlasts one does not start after it.
  int loopStops_ = 0;
};

}  // namespace tovin
