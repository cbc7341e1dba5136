/*
 * Collects the voice clips of one letter by building their ids and asking for them in the traced
 * language; an unknown load name yields an empty set.
 */
#include "tracing/common/letter_clips.h"

#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "content/asset_bundle_manager.h"
#include "tracing/common/traced_letters.h"

namespace tovin {

LetterClips LetterClips::Of(std::string_view loadName) {
  const Letter* traced = FindTracedLetter(loadName);
  return traced ? Of(*traced) : LetterClips();
}

LetterClips LetterClips::Of(const Letter& traced) {
  const std::string& language = Session::tracingLocale;
  const auto voice = [&](std::string_view id) {
    return AssetBundleManager::LoadAudioFromAssetBundle(id, language);
  };

  LetterClips clips;
  const char* kind = TracedCase() == LetterCase::Capital ? "con" : "vowel";
  // In a language that is not Latin the id is made from case and number: capital 5 is con5, small
  // 5 is vowel5.
  clips.letter =
      voice(LanguageTraits::IsLatin(language) ? traced.load : kind + std::to_string(traced.number));
  if (LanguageTraits::IsPhonic(language)) clips.phonic = voice(traced.load + "_ph");
  if (language != "EN") clips.isFor = JoiningWord::In(language);
  for (const PictureWord& word : traced.words) {
    // Words without a clip are left out, so an index here need not match traced.words.
    if (const AudioClip clip = voice(word.id)) clips.words.push_back(clip);
  }
  return clips;
}

}  // namespace tovin
