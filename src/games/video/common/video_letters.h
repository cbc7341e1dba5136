// What both phases of the video lesson know of the letters: which are shown, and which clip says each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "localisation/letters/letter.h"

namespace tovin {

// The capitals of the lesson in teaching order: English's for "EN", the own alphabet's shown letters in a
// Latin script, and the letters the games use in any other.
std::vector<std::string> VideoLetters(std::string_view gameplayLocale);

// The letters after which a friend plays an interlude: every fourth, and always the last.
std::vector<std::string> InterludeLetters(const std::vector<std::string>& letters);

// Which pack says a letter, under which name. English speaks from the video pack, whose clips end in
// `englishSuffix`; a Latin language says the letter itself; any other says "con" and the letter's place.
struct LetterClipSource {
  bool fromVideoPack = false;
  std::string name;
};
LetterClipSource LetterClipFor(std::string_view letter, std::string_view gameplayLocale,
                               std::string_view englishSuffix);

// The clip itself, or none when its pack lacks it.
AudioClip LoadLetterClip(std::string_view letter, std::string_view gameplayLocale,
                         std::string_view englishSuffix);

// The clip suffixes of the two phases.
inline constexpr std::string_view kPhaseOneClipSuffix = "_videoMode.wav";
inline constexpr std::string_view kPhaseTwoClipSuffix = "_videoMode2.wav";

// The word of one of a letter's pictures: the first, or with `takeSecond` the second where there is one.
// Empty when the letter has no words.
PictureWord ChooseLetterWord(const std::vector<PictureWord>& words, bool takeSecond);

}  // namespace tovin
