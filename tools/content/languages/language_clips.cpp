#include "content/languages/language_clips.h"

#include <fmt/core.h>

#include <set>

#include "content/core/programs.h"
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

using Clips = std::vector<Recipe>;

void AddClip(const std::string& id, const std::vector<Step>& steps, const Language& language, Clips& clips) {
  clips.push_back({language.Pack(), ClipName(id, language), steps.back().place, steps, kSpeech});
}

void AddLetterClips(const Language& language, Clips& clips) {
  const Alphabet& alphabet = language.alphabet;
  std::set<std::string> made;  // A capital and its small letter share a clip.
  for (const ListedLetter& listed : ListLetters(alphabet)) {
    const std::string id =
        alphabet.numberedClips ? fmt::format("{}{}", listed.group, listed.position) : ToLower(listed.form);
    if (!made.insert(id).second) continue;
    const AlphabetLetter& letter = listed.letter;
    AddClip(id, {Say(alphabet.voice, letter.name, letter.place)}, language, clips);
    if (!letter.sound.empty())
      AddClip(id + "_ph", {Say(alphabet.voice, letter.sound, letter.place)}, language, clips);
  }
}

void AddWordClips(const AlphabetLetter& letter, const PictureWord& word, const Language& language,
                  Clips& clips) {
  const Alphabet& alphabet = language.alphabet;
  const Step bare = Say(alphabet.voice, word.spoken, word.place);
  // Cards ask for the word alone under this name, except where clips are numbered.
  if (!alphabet.numberedClips) AddClip(word.id + "1", {bare}, language, clips);
  if (alphabet.isFor.empty()) return AddClip(word.id, {bare}, language, clips);
  // The letter is said by itself: run into the sentence, it is too short for a child to catch.
  Step rest = bare;
  std::get<Speech>(rest.what).text.insert(0, alphabet.isFor + " ");
  AddClip(word.id, {Say(alphabet.voice, letter.name, letter.place), {Step::Pause{kPauseAfterLetter}}, rest},
          language, clips);
}

// The letters, words and phrases, in the same order whatever the accent.
Clips SpokenClips(const Language& language) {
  Clips clips;
  AddLetterClips(language, clips);
  for (const AlphabetLetter& letter : language.alphabet.letters) {
    for (const PictureWord& word : letter.words) AddWordClips(letter, word, language, clips);
  }
  for (const auto& [id, phrase] : language.phrases) {
    AddClip(id, {Say(language.voice, phrase.words, phrase.place)}, language, clips);
  }
  return clips;
}

// The phonemes that espeak-ng makes of a speech, which its pitch and pace leave alone.
std::string Phonemes(const Speech& speech, const Cache& cache) {
  const std::string description = fmt::format("phonemes {}\n{}", speech.voice.name, speech.text);
  if (std::optional<std::string> kept = cache.Find(description)) return *std::move(kept);
  const std::string phonemes =
      RunProgram({"espeak-ng", "-q", "-x", "-v", speech.voice.name, speech.text}, speech.place);
  cache.Store(description, phonemes);
  return phonemes;
}

// Whether another espeak-ng voice says the same sounds. Festival's voices are never taken to.
bool SaysAlike(const Speech& plain, const Speech& accented, const Cache& cache) {
  const auto espeak = [](const Speech& speech) { return speech.voice.engine == Voice::Engine::kEspeak; };
  return espeak(plain) && espeak(accented) && plain.text == accented.text &&
         plain.voice.pitch == accented.voice.pitch && plain.voice.pace == accented.voice.pace &&
         Phonemes(plain, cache) == Phonemes(accented, cache);
}

bool SoundsAlike(const Recipe& plain, const Recipe& accented, const SoundBook& book, const Cache& cache) {
  if (book.Describe(plain) == book.Describe(accented)) return true;
  if (plain.steps.size() != accented.steps.size()) return false;
  for (size_t i = 0; i < plain.steps.size(); ++i) {
    const Speech* said = std::get_if<Speech>(&plain.steps[i].what);
    const Speech* saidThere = std::get_if<Speech>(&accented.steps[i].what);
    if (!said || !saidThere || !SaysAlike(*said, *saidThere, cache)) return false;
  }
  return true;
}

// Those that the accent says otherwise, each as "<clip>_<accent>". A recording is heard in every region,
// unless one is made for the accent too.
void AddAccentClips(const Language& language, const Accent& accent, const Clips& plain,
                    const std::set<std::string>& recorded, SoundBook& book, const Cache& cache) {
  const Clips accented = SpokenClips(language.In(accent));
  for (size_t i = 0; i < plain.size(); ++i) {
    if (recorded.contains(ToLower(plain[i].name)) || SoundsAlike(plain[i], accented[i], book, cache))
      continue;
    Recipe clip = accented[i];
    clip.name += "_" + accent.Name();
    book.Add(std::move(clip));
  }
}

}  // namespace

void AddLanguageClips(const Language& language, SoundBook& book, const Cache& cache) {
  const std::vector<Path> recordings = FilesBelow(language.folder / "recordings");
  std::set<std::string> recorded;
  for (const Path& file : recordings) recorded.insert(ToLower(ClipName(file.stem(), language)));
  const Clips plain = SpokenClips(language);
  for (const Recipe& clip : plain) book.Add(clip);
  for (const Accent& accent : language.accents)
    AddAccentClips(language, accent, plain, recorded, book, cache);
  for (const Path& file : recordings) {
    const std::string name = ClipName(file.stem(), language);
    if (!IsRecording(file) || !book.All().contains({language.Pack(), ToLower(name)})) {
      throw SourceError({file}, "is not a .wav, .flac or .ogg file named after one of the language's clips");
    }
    book.AddRecording(language.Pack(), name, file);
  }
}

}  // namespace tovin::tool
