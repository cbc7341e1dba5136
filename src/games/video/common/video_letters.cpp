/*
 * Chooses the letters of a lesson, the letters followed by an interlude, and the sound and picture
 * word for each. The locale decides between three cases throughout: English, other Latin scripts,
 * and the rest. Naming a clip is kept apart from loading it, and the name comes with a flag for
 * which bundle holds it.
 */
#include "games/video/common/video_letters.h"

#include <algorithm>

#include "app/settings/language_traits.h"
#include "content/asset_bundle_manager.h"
#include "engine/core/strings.h"
#include "localisation/letters/characters_manager.h"
#include "platform/delivery/pack.h"

namespace tovin {
namespace {

constexpr size_t kInterludeEvery = 4;

std::string_view WithoutEnding(std::string_view name) {
  constexpr std::string_view kWav = ".wav";
  // Only one lower-case ending is cut, so clip names are looked up without it.
  if (name.ends_with(kWav)) name.remove_suffix(kWav.size());
  return name;
}

}  // namespace

std::vector<std::string> VideoLetters(std::string_view gameplayLocale) {
  if (gameplayLocale == "EN") return CharactersManager::char_upper_en;
  if (LanguageTraits::IsLatin(gameplayLocale)) return CharactersManager::char_upper_show;
  return CharactersManager::char_upper_nontracing;
}

std::vector<std::string> InterludeLetters(const std::vector<std::string>& letters) {
  std::vector<std::string> after;
  // Stops before the last letter, which is added below. Of 26 letters, those at places 4, 8, 12,
  // 16, 20 and 24 are taken, then the 26th.
  for (size_t i = 0; i + 1 < letters.size(); ++i) {
    if ((i + 1) % kInterludeEvery == 0) after.push_back(letters[i]);
  }
  // The search is by value, so a last letter equal to one already taken is not added again.
  if (!letters.empty() && std::ranges::find(after, letters.back()) == after.end())
    after.push_back(letters.back());
  return after;
}

LetterClipSource LetterClipFor(std::string_view letter, std::string_view gameplayLocale,
                               std::string_view englishSuffix) {
  // "B" with the suffix "_x.wav" becomes "b_x", from the video pack.
  if (gameplayLocale == "EN") return {true, ToLower(letter) + std::string(WithoutEnding(englishSuffix))};
  if (LanguageTraits::IsLatin(gameplayLocale)) return {false, std::string(letter)};
  const CharactersManager::Names& shown = CharactersManager::char_upper_show;
  const auto found = std::ranges::find(shown, letter);
  // Places count from 1, which leaves 0 for a letter not in the list: the third letter gives
  // "con3", an unknown one "con0".
  const size_t place = found == shown.end() ? 0 : static_cast<size_t>(found - shown.begin()) + 1;
  return {false, "con" + std::to_string(place)};
}

AudioClip LoadLetterClip(std::string_view letter, std::string_view gameplayLocale,
                         std::string_view englishSuffix) {
  const LetterClipSource source = LetterClipFor(letter, gameplayLocale, englishSuffix);
  if (!source.fromVideoPack) return AssetBundleManager::LoadAudioFromAssetBundle(source.name, gameplayLocale);
  const Pack* pack = AssetBundleManager::Bundle(AssetBundleManager::VideoModeBundleName);
  // If the pack is not available the caller gets an empty clip.
  return pack ? AudioClip::Find(*pack, source.name) : AudioClip();
}

PictureWord ChooseLetterWord(const std::vector<PictureWord>& words, bool takeSecond) {
  if (words.empty()) return {};
  // The second word is taken only if there is one; a single word serves both choices.
  return words[takeSecond && words.size() > 1 ? 1 : 0];
}

}  // namespace tovin
