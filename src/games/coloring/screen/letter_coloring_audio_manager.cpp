/*
 * Plays the pack's clips by name along two paths: effects go out at once through
 * BgMusicController, while scribbles are first put on SafeArea's AudioSource and then started and
 * stopped with the stroke. The clip list, that source and the two turn counters are shared by the
 * static methods, and OnCreate fills the list and the source. Speech belongs to the component:
 * FindProperAuioClip chooses the clips and PlayAudio speaks them, so it has to run first.
 */
#include "games/coloring/screen/letter_coloring_audio_manager.h"

#include <algorithm>
#include <vector>

#include "app/audio/bg_music_controller.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "content/asset_bundle_manager.h"
#include "engine/assets/library.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/run.h"
#include "engine/core/strings.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "games/coloring/screen/coloring_rules.h"
#include "games/common/voices.h"
#include "localisation/letters/characters_manager.h"

namespace tovin {
namespace {

constexpr float kSpeechGap = 0.2f;
constexpr std::string_view kSoundsFolder = "sounds/";

// Shared by every coloring screen of a run: the pack's clips, the scribbles' source, and whose turn it is
// among the scribbles and among the cheers.
std::vector<AudioClip>& audioClips = PerRun<std::vector<AudioClip>>();
Ref<AudioSource>& secondaryAudioSource = PerRun<Ref<AudioSource>>();
int& scribbleTurn = PerRun(1);
int& happySoundTurn = PerRun(1);

bool PlaysEnglish() { return ToUpper(Session::gameplayLocale) == "EN"; }

// The pack keeps its names in lower case.
const AudioClip* ClipNamed(std::string_view name) {
  // Both sides are lowered, so "Funny Mood_1" finds "funny mood_1". The pointer returned leads
  // into the shared list and holds only until OnCreate replaces that list.
  const std::string wanted = ToLower(name);
  const auto& clips = audioClips;
  const auto found =
      std::ranges::find_if(clips, [&](const AudioClip& clip) { return ToLower(clip.Name()) == wanted; });
  return found == clips.end() ? nullptr : &*found;
}

std::vector<AudioClip> ClipsOf(const Library& pack) {
  std::vector<AudioClip> clips;
  for (const std::string& path : pack.Matching(kSoundsFolder, ".opus")) {
    // Cuts the folder and the five characters of ".opus": "sounds/funny mood_1.opus" has 24
    // characters, and 24 - 7 - 5 leaves the 12 of "funny mood_1".
    const std::string name = path.substr(kSoundsFolder.size(), path.size() - kSoundsFolder.size() - 5);
    if (AudioClip clip = AudioClip::Find(pack, name)) clips.push_back(std::move(clip));
  }
  return clips;
}

}  // namespace

TOVIN_COMPONENT(LetterColoringAudioManager);

void LetterColoringAudioManager::Describe(Schema& schema) {
  using S = LetterColoringAudioManager;
  schema.Field("clip_Letter", &S::clip_Letter).Field("clip_LetterPhonic", &S::clip_LetterPhonic);
}

void LetterColoringAudioManager::OnCreate() {
  modebundle = AssetBundleManager::Bundle(AssetBundleManager::LetterColoringModeBundleName);
  // Without the pack the list becomes empty, so every name is unknown and effects stay silent.
  audioClips = modebundle ? ClipsOf(*modebundle) : std::vector<AudioClip>();
  const Ref<Object> safeArea = Self().Find("SafeArea");
  secondaryAudioSource = safeArea ? safeArea->Get<AudioSource>() : nullptr;
}

void LetterColoringAudioManager::OnDestroy() {
  // The source is shared, so it is cleared only if it lies inside this screen; one that another
  // screen has already put there stays.
  if (secondaryAudioSource && secondaryAudioSource->Self().IsInside(Self())) secondaryAudioSource = nullptr;
}

void LetterColoringAudioManager::PlayAudio(std::string_view name) {
  if (const AudioClip* clip = ClipNamed(name))
    BgMusicController::playAudio(*clip, BgMusicController::SoundType::_SFX);
}

void LetterColoringAudioManager::PlayHappySound() {
  // The number is used before it moves on: 1 to 6 play in order, then 1 again.
  PlayAudio(prefixHappySoundName + std::to_string(happySoundTurn));
  happySoundTurn = coloring::NextInTurn(happySoundTurn, kHappySounds);
}

void LetterColoringAudioManager::SetNextAudio() {
  const std::string name = prefixbrushName + std::to_string(scribbleTurn);
  // The turn moves on even when there is no source to put the clip on.
  scribbleTurn = coloring::NextInTurn(scribbleTurn, kBrushSounds);
  if (!secondaryAudioSource) return;
  const AudioClip* clip = ClipNamed(name);
  // An unknown name empties the source, so that the scribble before it is not heard again.
  secondaryAudioSource->clip = clip ? *clip : AudioClip();
}

void LetterColoringAudioManager::PlaySecondaryAudio(bool isPlay) {
  if (!ChildSettings::SoundIsOn() || !secondaryAudioSource) return;
  if (isPlay) {
    secondaryAudioSource->Play();
  } else {
    secondaryAudioSource->Stop();
  }
}

void LetterColoringAudioManager::FindProperAuioClip(const std::string& LetterChar) {
  const bool english = PlaysEnglish();
  clip_Letter = LetterVoice(LetterChar);
  isforClip = english ? JoiningWord() : JoiningWord::In(Session::gameplayLocale);
  const CharactersManager::WordsByLetter& words =
      english ? CharactersManager::dict_char_upper_data_en : CharactersManager::dict_char_upper_data;
  const auto entry = words.find(LetterChar);
  audioPresentforWord = entry != words.end() && !entry->second.empty();
  // Emptied first, so that a letter without words does not keep the word of the letter before.
  clip_LetterPhonic = AudioClip();
  if (!audioPresentforWord) return;
  // With capitals shown it is the letter's first word each time; otherwise one of its words at
  // random.
  const PictureWord word = Session::CapitalsShown() ? entry->second.front() : Random::Pick(entry->second);
  clip_LetterPhonic = Voice(word.id);
}

Routine LetterColoringAudioManager::PlayAudio() {
  if (PlaysEnglish()) {
    // In English the word's clip is all that is played; clip_Letter and isforClip go unused.
    PlayVoice(clip_LetterPhonic);
    co_return;
  }
  // Each part is awaited so that the next does not talk over it. The closing word is not, so the
  // routine ends without waiting for it.
  if (clip_Letter) co_await Say(clip_Letter, kSpeechGap);
  if (!audioPresentforWord) co_return;
  if (isforClip) co_await Say(isforClip, kSpeechGap);
  PlayVoice(clip_LetterPhonic);
}

}  // namespace tovin
