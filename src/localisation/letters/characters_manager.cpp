/*
 * Builds both alphabets from the language data and deals letters out of a bag. Activation
 * subscribes to language changes, reads English and applies the interface language already in
 * force. Every change then runs through localeChange, which rereads the own alphabet, derives the
 * plain lists and word maps from it, fills the pool and raises OnCharacterDataLoadedEvent, in that
 * order. All of this state is static, and the drawing methods share one bag, so a letter taken
 * through one of them is gone for the others too.
 */
#include "localisation/letters/characters_manager.h"

#include <algorithm>

#include "app/settings/session.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "localisation/language_data.h"
#include "localisation/locale_manager.h"

namespace tovin {
namespace {

using Names = CharactersManager::Names;

struct Alphabet {
  std::vector<Letter> capitals;
  std::vector<Letter> smalls;
};

Alphabet& english = PerRun<Alphabet>();
Alphabet& own = PerRun<Alphabet>();

Names LatinLetters(char first) {
  Names letters;
  for (char letter = first; letter < first + 26; ++letter) letters.emplace_back(1, letter);
  return letters;
}

// Entries with the same code add up into one alphabet. The code must match exactly; one that is
// not in the data gives an empty alphabet.
Alphabet ReadAlphabet(std::string_view code) {
  Alphabet alphabet;
  for (const Alphabets& entries : ReadAlphabets()) {
    if (entries.localeCode != code) continue;
    AppendLetters(alphabet.capitals, entries.char_upper_info);
    AppendLetters(alphabet.smalls, entries.char_lower_info);
  }
  return alphabet;
}

Names NamesOf(const std::vector<Letter>& letters, std::string Letter::*name) {
  Names names;
  for (const Letter& letter : letters) names.push_back(letter.*name);
  return names;
}

// A letter without words gets no key, so whoever looks one up must expect to find nothing.
CharactersManager::WordsByLetter WordsOfEach(const std::vector<Letter>& letters) {
  CharactersManager::WordsByLetter words;
  for (const Letter& letter : letters) {
    if (!letter.words.empty()) words[letter.show] = letter.words;
  }
  return words;
}

// Anusvara, visarga and candrabindu cannot stand alone, so they are never dealt.
bool IsBengaliSign(const std::string& letter) {
  return letter == "\u0982" || letter == "\u0983" || letter == "\u0981";
}

}  // namespace

TOVIN_COMPONENT(CharactersManager);

// Built without the language data, so FillFunModeList has letters to fall back on even if no
// alphabet could be read.
const Names CharactersManager::char_upper_en = LatinLetters('A');
const Names CharactersManager::char_lower_en = LatinLetters('a');

void CharactersManager::OnActivate() {
  LocaleManager::OnLocaleChangedEvent.Add(this, localeChange);
  LoadEnglishData();
  // A language chosen before this component subscribed has already raised its event, so it is
  // applied by hand.
  if (LocaleManager::InterfaceLocale()) localeChange(*LocaleManager::InterfaceLocale());
}

void CharactersManager::OnDeactivate() { LocaleManager::OnLocaleChangedEvent.Remove(this); }

const std::vector<Letter>& CharactersManager::Letters(LetterCase letterCase, std::string_view language) {
  if (language.empty()) language = Session::gameplayLocale;
  // The code only tells English from the rest: while the own alphabet is Tamil, asking for "HI"
  // gives the Tamil letters.
  const Alphabet& alphabet = language == "EN" ? english : own;
  return letterCase == LetterCase::Capital ? alphabet.capitals : alphabet.smalls;
}

// Capitals are searched first, so a letter listed in both cases is found as its capital. The
// pointer leads into the alphabet itself and must not be kept across a language change.
const Letter* CharactersManager::Find(std::string_view show, std::string_view language) {
  for (const LetterCase letterCase : {LetterCase::Capital, LetterCase::Small}) {
    for (const Letter& letter : Letters(letterCase, language)) {
      if (letter.show == show) return &letter;
    }
  }
  return nullptr;
}

bool CharactersManager::SmallsAreCapitals(std::string_view language) {
  const std::vector<Letter>& capitals = Letters(LetterCase::Capital, language);
  return !capitals.empty() &&
         std::ranges::equal(capitals, Letters(LetterCase::Small, language), {}, &Letter::show, &Letter::show);
}

std::vector<PictureWord> CharactersManager::WordsOf(std::string_view show, std::string_view language) {
  const Letter* letter = Find(show, language);
  return letter ? letter->words : std::vector<PictureWord>();
}

void CharactersManager::LoadEnglishData() {
  // English never changes, so one reading serves; if it gave no capitals, the next call tries
  // again.
  if (!english.capitals.empty()) return;
  english = ReadAlphabet("EN");
  dict_char_upper_data_en = WordsOfEach(english.capitals);
  dict_char_lower_data_en = WordsOfEach(english.smalls);
}

void CharactersManager::localeChange(const Locale& locale) {
  // For English the own lists stay as they are, but the pool is still refilled below, as the
  // gameplay language may have changed.
  if (locale.languageLocale != "EN") {
    own = ReadAlphabet(locale.languageLocale);
    char_upper_show = NamesOf(own.capitals, &Letter::show);
    char_lower_show = NamesOf(own.smalls, &Letter::show);
    char_upper_load = NamesOf(own.capitals, &Letter::load);
    char_lower_load = NamesOf(own.smalls, &Letter::load);
    char_upper_nontracing = LettersWithWords(own.capitals);
    char_lower_nontracing = LettersWithWords(own.smalls);
    dict_char_upper_data = WordsOfEach(own.capitals);
    dict_char_lower_data = WordsOfEach(own.smalls);
    // Only this list loses the letters: `own`, char_upper_show and the word maps keep them. It
    // must happen before FillFunModeList copies the list.
    RemoveUnplayableLetters(char_upper_nontracing, locale.languageLocale);
  }
  FillFunModeList();
  OnCharacterDataLoadedEvent();
}

void CharactersManager::FillFunModeList() {
  // True of an empty list as well, so a language with no playable letters gets the English ones.
  // This also ensures that the pool holds a letter that can be dealt, without which the drawing
  // loop would not end.
  const bool playsOwn =
      Session::gameplayLocale != "EN" && !std::ranges::all_of(char_upper_nontracing, IsBengaliSign);
  usedLetterLstFunModes = totalLetterLstFunModes = playsOwn ? char_upper_nontracing : char_upper_en;
}

std::string CharactersManager::GetLetterForFunMode() { return GetLetterForRecogniseMode(false, true, true); }

// Reshuffles before every draw, so even the first round is in random order; still, no letter comes
// twice before the bag is empty.
std::string CharactersManager::GetLetterForCollectLetterMode() {
  return GetLetterForRecogniseMode(true, true, true);
}

std::string CharactersManager::GetLetterForRecogniseMode(bool isShuffleOnceOnly, bool isRemove,
                                                         bool isTakeFromUsed) {
  Names& bag = usedLetterLstFunModes;
  // Happens when a letter is drawn before any language has been applied.
  if (totalLetterLstFunModes.empty()) FillFunModeList();
  while (true) {
    // With the English pool, GetLetterForFunMode gives A to Z over 26 calls; the 27th finds the
    // bag empty, refills it and shuffles. The new round may begin with the letter that ended the
    // last.
    const bool refills = bag.empty();
    if (refills) bag = totalLetterLstFunModes;
    if (refills || isShuffleOnceOnly) Random::Shuffle(bag);
    // A copy, as the erasing below would pull a reference to the bag's first letter out from under
    // the return.
    const std::string letter = isTakeFromUsed ? bag.front() : Random::Pick(totalLetterLstFunModes);
    const bool isSkipped = IsBengaliSign(letter);
    // A sign at the front goes even when the caller removes nothing: the next turn would otherwise
    // read the same sign again, without end if there is no shuffling.
    if (isRemove || (isSkipped && isTakeFromUsed)) std::erase(bag, letter);
    if (!isSkipped) return letter;
  }
}

}  // namespace tovin
