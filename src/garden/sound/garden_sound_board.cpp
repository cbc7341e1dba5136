/*
 * Plays the garden's sounds by name on the lion's, the rabbit's, the general or the music source.
 * On activation it takes the fetched pack, loads the named clips from it and fills the bags of
 * random sounds. A request by name then looks up its entry, which decides the clip, the delay and
 * the source, and PlayOn starts a routine that waits and plays. Random requests draw from a bag
 * instead, without repeating a clip until the bag has run out.
 */
#include "garden/sound/garden_sound_board.h"

#include <algorithm>

#include "content/packs/room_pack_loader.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "garden/characters/pella_drag_control.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden/sound/garden_lines.h"
#include "garden/sound/garden_sounds.h"

namespace tovin {

TOVIN_COMPONENT(GardenSoundBoard);
TOVIN_COMPONENT_FORMERLY(GardenSoundBoard, AudioControlNewCC);

namespace {

// The pack that the rooms fetched and opened the garden from; by now the room screen itself is closed.
Ref<const Library> FetchedGardenPack() {
  const auto& packs = RoomPackLoader::dictDownloadedBundles;
  const auto found = packs.find(RoomPackLoader::kGardenPackName);
  return found != packs.end() ? Ref<const Library>(found->second) : nullptr;
}

bool LionOnScreen() { return TovinDragControl::InView(); }
bool RabbitOnScreen() { return PellaDragControl::InView(); }

// Only AsAsked heeds the caller's delay; LeadIn has a fixed one and AtOnce falls through to 0.
float DelayOf(const GardenSound& sound, float asked) {
  switch (sound.timing) {
    case SoundTiming::AsAsked: return asked;
    case SoundTiming::LeadIn: return kLeadIn;
    case SoundTiming::AtOnce: break;
  }
  return 0;
}

void StopLooping(const Ref<AudioSource>& source) {
  if (!source) return;
  // Cleared along with the stop, so that the next clip played on this source does not inherit the
  // loop.
  source->loop = false;
  source->Stop();
}

}  // namespace

void GardenSoundBoard::Describe(Schema& schema) {
  schema.Field("tovinAudioSource", &GardenSoundBoard::tovinAudioSource)
      .Field("pellaAudioSource", &GardenSoundBoard::pellaAudioSource)
      .Field("BgAudioSource", &GardenSoundBoard::BgAudioSource)
      .Field("Yahoo_2", &GardenSoundBoard::Yahoo_2)
      .Field("wooohhhh", &GardenSoundBoard::wooohhhh)
      .Field("Tv_Laugh_3", &GardenSoundBoard::Tv_Laugh_3)
      .Field("Plane_Music", &GardenSoundBoard::Plane_Music)
      .Field("egg_touch_magic_Dust_Garden", &GardenSoundBoard::egg_touch_magic_Dust_Garden)
      .Field("Garde_Egg_bunny_Touch", &GardenSoundBoard::Garde_Egg_bunny_Touch)
      .Field("Pot_Rabbit_Tap", &GardenSoundBoard::Pot_Rabbit_Tap)
      .Field("MusicToyClips", &GardenSoundBoard::MusicToyClips);
}

void GardenSoundBoard::OnCreate() {
  if (!Instance) Instance = this;
  audioSource = Self().Get<AudioSource>();
}

// The order matters, as the clips and the bags are both read from modeBundle. When no fetched pack
// is found, the one already held stays in use.
void GardenSoundBoard::OnActivate() {
  if (Ref<const Library> pack = FetchedGardenPack()) modeBundle = pack;
  LoadClips();
  FillBags();
}

void GardenSoundBoard::OnDeactivate() { StopBgAudioloop(); }

AudioClip GardenSoundBoard::LoadAudioFromAssetBundle(std::string_view audioClip) const {
  return modeBundle ? AudioClip::Find(*modeBundle, audioClip) : AudioClip();
}

void GardenSoundBoard::LoadClips() {
  clips_.clear();
  const auto load = [this](std::string_view name) {
    if (name.empty() || IsTemplateClip(name) || clips_.contains(name)) return;
    AudioClip clip = LoadAudioFromAssetBundle(name);
    // The language is asked only where the pack has the English clip, so a line the pack lacks
    // stays empty in every language.
    if (clip) clip = InInterfaceLanguage(name, clip);
    // An empty clip is stored as well, so a missing name is looked up once in a pass, however many
    // sounds share it.
    clips_.emplace(name, std::move(clip));
  };
  for (const GardenSound& sound : GardenSounds()) {
    load(sound.clip);
    load(sound.line);
  }
  load(kGardenMusic);
}

// The first four come from the component's own fields, the rest from what LoadClips stored; an
// unknown name gives an empty clip.
AudioClip GardenSoundBoard::PackClip(std::string_view packName) const {
  if (packName == "Yahoo_2") return Yahoo_2;
  if (packName == "wooohhhh") return wooohhhh;
  if (packName == "Tv_Laugh_3") return Tv_Laugh_3;
  if (packName == "Plane_Music") return Plane_Music;
  const auto clip = clips_.find(packName);
  return clip != clips_.end() ? clip->second : AudioClip();
}

// Filled anew each time the board becomes active, so that a bag never holds a clip twice.
void GardenSoundBoard::FillBags() {
  // The played list and lastBag_ belong to the bags as they were. Left in place, they would put
  // old clips back into a newly filled bag at the next change of bag.
  AlreadyPlayedSounds.clear();
  RandomPlayingNum = 0;
  lastBag_ = nullptr;
  for (const GardenBag& bag : GardenBags()) {
    std::vector<AudioClip>& list = *Bag(bag.number, bag.rabbits);
    list.clear();
    for (std::string_view name : GardenBagClips(bag.number, bag.rabbits))
      list.push_back(LoadAudioFromAssetBundle(name));
  }
}

// A number outside 1 to 5 gives null, which the callers dereference unchecked, so a new bag needs
// its case here. Bags 1 and 2 are shared by both characters.
std::vector<AudioClip>* GardenSoundBoard::Bag(int number, bool rabbits) {
  switch (number) {
    case 1: return &Balloonpop;
    case 2: return &PianoKeyBoardSounds;
    case 3: return rabbits ? &Px_BathTubSounds : &BathTubSounds;
    case 4: return rabbits ? &Px_SkateBoardSounds : &SkateBoardSounds;
    case 5: return rabbits ? &Px_pickUpSounds : &TovinpickUpSounds;
    default: return nullptr;
  }
}

void GardenSoundBoard::SetSpecificAudio(std::string_view Clipname, float Delay, CharacterName characterName) {
  const GardenSound* sound = FindGardenSound(Clipname);
  if (!sound) return LogError("default|{}", Clipname);
  const AudioClip clip = PackClip(sound->clip);
  const float delay = DelayOf(*sound, Delay);
  const auto play = [&](bool lion) {
    PlayOn(lion, clip, delay, sound->loop);
    // The spoken line follows its sound by kLineDelay on the same source: a sound delayed by 1 s
    // has its line at 1 s plus that. The line does not loop even when the sound does.
    if (!sound->line.empty()) PlayOn(lion, PackClip(sound->line), delay + kLineDelay, false);
  };
  switch (sound->route) {
    case SoundRoute::Lion: return play(true);
    case SoundRoute::Rabbit: return play(false);
    // The rabbit takes the sound whenever the lion is out of view, whether or not she is in view
    // herself.
    case SoundRoute::LionFirst: return play(LionOnScreen());
    case SoundRoute::OnScreen:
      // Two separate tests, so the sound may play on both sources, on one or on neither.
      if (LionOnScreen()) play(true);
      if (RabbitOnScreen()) play(false);
      return;
    // Anyone but Tovin, None included, goes to the rabbit's source here, whereas OwnCharacter
    // stays silent for None.
    case SoundRoute::ByCharacter: return play(characterName == CharacterName::Tovin);
    case SoundRoute::OwnCharacter:
      if (characterName != CharacterName::None) play(characterName == CharacterName::Tovin);
      return;
    case SoundRoute::General:
      if (audioSource) audioSource->PlayOneShot(clip);
      return;
    case SoundRoute::Silent: return;
  }
}

void GardenSoundBoard::SetRandomAudioFromList(std::string_view Clipname, float /*Delay*/,
                                              CharacterName characterName) {
  const GardenBag* bag = FindGardenBag(Clipname);
  if (!bag) return LogError("default|{}", Clipname);
  // Every other route, and ByCharacter for anyone but Tovin, plays on the rabbit's source.
  const bool onLion = bag->route == SoundRoute::Lion ||
                      (bag->route == SoundRoute::ByCharacter && characterName == CharacterName::Tovin);
  DrawFrom(*Bag(bag->number, bag->rabbits), bag->number, onLion);
}

// Moves each clip it plays from the bag to AlreadyPlayedSounds and swaps them all back once the
// bag is empty. With A, B and C, drawing B leaves A and C; after the third draw the next one
// chooses among all three again.
void GardenSoundBoard::DrawFrom(std::vector<AudioClip>& bag, int number, bool onLion) {
  if (&bag != lastBag_) {
    // The played list serves one bag at a time, so its clips go back to the bag they came from
    // before another takes over.
    if (lastBag_) lastBag_->insert(lastBag_->end(), AlreadyPlayedSounds.begin(), AlreadyPlayedSounds.end());
    AlreadyPlayedSounds.clear();
    lastBag_ = &bag;
    RandomPlayingNum = number;
  }
  if (bag.empty()) {
    bag.swap(AlreadyPlayedSounds);
    AlreadyPlayedSounds.clear();
  }
  const int index = Random::Index(bag.size());
  if (bag.empty()) return LogError("Invalid sound index: {} for list size: {}", index, bag.size());
  // Copied, because the erase below would leave a reference pointing at another clip or past the
  // end.
  const AudioClip clip = bag[index];
  PlayOn(onLion, clip, 0, false);
  if (std::ranges::find(AlreadyPlayedSounds, clip) != AlreadyPlayedSounds.end()) return;
  AlreadyPlayedSounds.push_back(clip);
  bag.erase(bag.begin() + index);
}

void GardenSoundBoard::PlayOn(bool lion, const AudioClip& clip, float Delay, bool loop) {
  Start(&GardenSoundBoard::PlayAudioClip, clip, Delay, loop, lion);
}

// The clip is taken by value, as the routine may outlive the caller's variable while it waits.
Routine GardenSoundBoard::PlayAudioClip(AudioClip audioClip, float Delay, bool ISloopAudio,
                                        bool isTovinAudio) {
  // Noted before the wait: if StopAudioloop raises the count from 3 to 4 meanwhile, the loop does
  // not start. One-shots ignore the count and still play.
  const int stops = loopStops_;
  co_await Seconds(Delay);
  if (!audioClip) {
    LogWarning("Audio clip is null");
    co_return;
  }
  const Ref<AudioSource> source = isTovinAudio ? tovinAudioSource : pellaAudioSource;
  if (!source) {
    LogWarning("Audio source is null. Cannot play audio clip: {}", audioClip.Name());
    co_return;
  }
  if (!ISloopAudio) {
    source->PlayOneShot(audioClip);
    co_return;
  }
  // A loop still waiting out its delay when the loops were stopped would otherwise run on with nobody to end
  // it.
  if (stops != loopStops_) co_return;
  source->loop = true;
  source->Play(audioClip);
}

// Leaves the background music alone, which has its own stop.
void GardenSoundBoard::StopAudioloop() {
  ++loopStops_;
  StopLooping(audioSource);
  StopLooping(tovinAudioSource);
  StopLooping(pellaAudioSource);
}

void GardenSoundBoard::StopBgAudioloop() { StopLooping(BgAudioSource); }

void GardenSoundBoard::StartBackgroundAudioClip() {
  const AudioClip music = PackClip(kGardenMusic);
  if (!music || !BgAudioSource) return;
  // Toys that end hand the music back whether or not they stopped it; a tune that plays goes on.
  if (BgAudioSource->clip != music || !BgAudioSource->IsPlaying()) BgAudioSource->Play(music);
  // Set even when the tune is already playing, since StopBgAudioloop clears it.
  BgAudioSource->loop = true;
}

void GardenSoundBoard::StopContentBackgroundMusic() {
  if (BgAudioSource && BgAudioSource->IsPlaying()) BgAudioSource->Stop();
}

void GardenSoundBoard::OnMusicToyButtonClick(int Index) {
  // A number without a clip is ignored, so the list may be shorter than the set of toys.
  if (Index < 0 || Index >= static_cast<int>(MusicToyClips.size()) || !audioSource) return;
  audioSource->PlayOneShot(MusicToyClips[Index]);
}

// Knows three names, each held in a field. Any other name, an empty clip or a missing lion's
// source passes in silence, where SetSpecificAudio would log an unknown name.
void GardenSoundBoard::SetThemeBasedAudio(std::string_view Clipname, float /*Delay*/) {
  const AudioClip* clip = Clipname == "egg_touch_magic_Dust_Garden" ? &egg_touch_magic_Dust_Garden
                          : Clipname == "Garde_Egg_bunny_Touch"     ? &Garde_Egg_bunny_Touch
                          : Clipname == "Pot_Rabbit_Tap"            ? &Pot_Rabbit_Tap
                                                                    : nullptr;
  if (clip && *clip && tovinAudioSource) tovinAudioSource->PlayOneShot(*clip);
}

}  // namespace tovin
