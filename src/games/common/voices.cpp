/*
 * Finds clips in the asset bundles by id and language, plays them as voice or effect, and strings
 * them into routines that wait out each clip's length.
 */
#include "games/common/voices.h"

#include "app/audio/bg_music_controller.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "content/asset_bundle_manager.h"
#include "games/common/letters.h"

namespace tovin {

AudioClip Phrase(std::string_view id) { return AssetBundleManager::LoadAudioFromAssetBundle(id, ""); }

AudioClip Voice(std::string_view id) {
  return AssetBundleManager::LoadAudioFromAssetBundle(id, Session::gameplayLocale);
}

std::string LetterClipName(std::string_view letter, LetterCase letterCase) {
  if (LanguageTraits::IsLatin(Session::gameplayLocale)) return std::string(letter);
  // Outside the Latin languages the case picks the prefix: a letter numbered 5 gives "con5" as
  // Capital and "vowel5" as Small.
  return fmt::format("{}{}", letterCase == LetterCase::Capital ? "con" : "vowel", LetterNumber(letter));
}

AudioClip LetterVoice(std::string_view letter, LetterCase letterCase) {
  return Voice(LetterClipName(letter, letterCase));
}

void PlayVoice(const AudioClip& clip) {
  if (clip) BgMusicController::playAudio(clip, SoundType::_Vocal);
}

void PlaySound(const AudioClip& clip) {
  if (clip) BgMusicController::playAudio(clip, SoundType::_SFX);
}

Routine Say(AudioClip clip, float gap) {
  PlayVoice(clip);
  // For a missing clip nothing is played but the gap still passes, so SayLetterAndWord tests the
  // letter and the joining word before saying them.
  co_await Seconds(clip.Length() + gap);
}

Routine Say(JoiningWord joining, float gap) {
  PlayVoice(joining.clip);
  co_await Seconds(joining.Length(gap));
}

LetterPhrase LetterPhrase::For(std::string_view letter, std::string_view wordId, LetterCase letterCase) {
  const AudioClip word = wordId.empty() ? AudioClip() : Voice(wordId);
  if (Session::gameplayLocale == "EN") return {{}, {}, word};
  return {LetterVoice(letter, letterCase), JoiningWord::In(Session::gameplayLocale), word};
}

float LetterPhrase::Length(float gap) const {
  // A letter of 0.5 s with a gap of 0.2 s adds 0.7 s; a missing one adds 0, without the gap. No
  // gap follows the word.
  return (letter ? letter.Length() + gap : 0) + isFor.Length(gap) + word.Length();
}

Routine SayLetterAndWord(LetterPhrase phrase, float gap) {
  if (phrase.letter) co_await Say(phrase.letter, gap);
  if (phrase.isFor) co_await Say(phrase.isFor, gap);
  co_await Say(phrase.word);
}

}  // namespace tovin
