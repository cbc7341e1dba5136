#include "content/languages/language_clips.h"

#include <fmt/core.h>

#include <set>

#include "content/languages/alphabet.h"
#include "engine/core/strings.h"

namespace tovin::tool {
namespace {

constexpr float kPauseAfterLetter = 0.12f;

std::string ClipName(const std::string& id, const Language& language) {
  return ToLower(id) + "_" + language.code;
}

Step Say(const Voice& voice, const std::string& text, const Place& place) {
  return {ParseSpeech(voice, text, place), place};
}

void AddClip(const std::string& id, const std::vector<Step>& steps, const Language& language,
             SoundBook& book) {
  book.Add({language.Pack(), ClipName(id, language), steps.back().place, steps, kSpeech});
}

void AddLetterClips(const Language& language, SoundBook& book) {
  const Alphabet& alphabet = language.alphabet;
  std::set<std::string> made;  // A capital and its small letter share a clip.
  for (const ListedLetter& listed : ListLetters(alphabet)) {
    const std::string id =
        alphabet.numberedClips ? fmt::format("{}{}", listed.group, listed.position) : ToLower(listed.form);
    if (!made.insert(id).second) continue;
    const AlphabetLetter& letter = listed.letter;
    AddClip(id, {Say(alphabet.voice, letter.name, letter.place)}, language, book);
    if (!letter.sound.empty())
      AddClip(id + "_ph", {Say(alphabet.voice, letter.sound, letter.place)}, language, book);
  }
}

void AddWordClips(const AlphabetLetter& letter, const PictureWord& word, const Language& language,
                  SoundBook& book) {
  const Alphabet& alphabet = language.alphabet;
  const Step bare = Say(alphabet.voice, word.spoken, word.place);
  // Cards ask for the word alone under this name, except where clips are numbered.
  if (!alphabet.numberedClips) AddClip(word.id + "1", {bare}, language, book);
  if (alphabet.isFor.empty()) return AddClip(word.id, {bare}, language, book);
  // The letter is said by itself: run into the sentence, it is too short for a child to catch.
  Step rest = bare;
  std::get<Speech>(rest.what).text.insert(0, alphabet.isFor + " ");
  AddClip(word.id, {Say(alphabet.voice, letter.name, letter.place), {Step::Pause{kPauseAfterLetter}}, rest},
          language, book);
}

}  // namespace

void AddLanguageClips(const Language& language, SoundBook& book) {
  AddLetterClips(language, book);
  for (const AlphabetLetter& letter : language.alphabet.letters) {
    for (const PictureWord& word : letter.words) AddWordClips(letter, word, language, book);
  }
  for (const auto& [id, phrase] : language.phrases) {
    AddClip(id, {Say(language.voice, phrase.words, phrase.place)}, language, book);
  }
  for (const Path& file : FilesBelow(language.folder / "recordings")) {
    const std::string name = ClipName(file.stem(), language);
    if (!IsRecording(file) || !book.All().contains({language.Pack(), ToLower(name)})) {
      throw SourceError({file}, "is not a .wav, .flac or .ogg file named after one of the language's clips");
    }
    book.AddRecording(language.Pack(), name, file);
  }
}

}  // namespace tovin::tool
