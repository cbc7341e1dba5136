#include "content/languages/language_clips.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "content/core/programs.h"
#include "content/languages/alphabet.h"
#include "engine/core/strings.h"

namespace tovin::tool {
namespace {

constexpr float kPauseAfterLetter = 0.12f;

// In the language's own small letters, as the game asks for them: Turkish "I" is "ı" and "İ" is "i".
std::string ClipName(const std::string& id, const Language& language) {
  return ToSmallLettersIn(language.code, id) + "_" + language.code;
}

std::string LetterClipId(const ListedLetter& listed, const Alphabet& alphabet, const Language& language) {
  return alphabet.numberedClips ? fmt::format("{}{}", listed.group, listed.position)
                                : ToSmallLettersIn(language.code, listed.form);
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
    const std::string id = LetterClipId(listed, alphabet, language);
    if (!made.insert(id).second) continue;
    const AlphabetLetter& letter = listed.letter;
    AddClip(id, {Say(alphabet.voice, letter.name, letter.place)}, language, clips);
    if (!letter.sound.empty())
      AddClip(id + "_ph", {Say(alphabet.voice, letter.sound, letter.place)}, language, clips);
  }
}

// A word may be a letter of its own, as Tamil's ஈ, the fly, is: the game then asks for the word by the
// letter's clip, which must say it.
bool IsLettersOwnClip(const PictureWord& word, const Step& bare, const Language& language) {
  const Alphabet& alphabet = language.alphabet;
  for (const ListedLetter& listed : ListLetters(alphabet)) {
    if (LetterClipId(listed, alphabet, language) != word.id) continue;
    const Speech& name = std::get<Speech>(Say(alphabet.voice, listed.letter.name, listed.letter.place).what);
    if (name.Describe() == std::get<Speech>(bare.what).Describe()) return true;
    throw SourceError(word.place, fmt::format("{} is also the letter {}, whose clip says '{}': say the word "
                                              "as the letter's name is said",
                                              word.shown, listed.form, listed.letter.name));
  }
  return false;
}

void AddWordClips(const AlphabetLetter& letter, const PictureWord& word, const Language& language,
                  Clips& clips) {
  const Alphabet& alphabet = language.alphabet;
  const Step bare = Say(alphabet.voice, word.spoken, word.place);
  // Cards ask for the word alone under this name, except where clips are numbered.
  if (!alphabet.numberedClips) AddClip(word.id + "1", {bare}, language, clips);
  if (alphabet.isFor.empty()) {
    if (!IsLettersOwnClip(word, bare, language)) AddClip(word.id, {bare}, language, clips);
    return;
  }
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

// espeak-ng writes back a sound in phonemes of its own choosing (a longer f, a darker l, a stress moved), so
// a respelling is read whole when each of its phoneme letters comes back, in order, whatever the case and
// marks.
std::string PhonemeLetters(std::string_view phonemes) {
  std::string letters;
  for (const char c : phonemes) {
    if (std::string_view(" \t\n',%=:;_|-").find(c) == std::string_view::npos)
      letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return letters;
}

bool ComesBackWhole(std::string_view given, std::string_view said) {
  const std::string letters = PhonemeLetters(said);
  size_t at = 0;
  for (const char letter : PhonemeLetters(given)) {
    if ((at = letters.find(letter, at)) == std::string::npos) return false;
    ++at;
  }
  return true;
}

// Every `[[phonemes]]` of an espeak-ng speech must be read whole: the voice drops what it cannot read, and
// may stop at the first such phoneme without a word.
void CheckRespellings(const Speech& speech, const Cache& cache, std::set<std::string>& checked) {
  if (speech.voice.engine != Voice::Engine::kEspeak) return;
  constexpr std::string_view kOpen = "[[", kClose = "]]";
  for (size_t open = speech.text.find(kOpen); open != std::string::npos;
       open = speech.text.find(kOpen, open + kOpen.size())) {
    const size_t close = speech.text.find(kClose, open);
    if (close == std::string::npos) break;
    Speech respelt = speech;
    respelt.text = speech.text.substr(open, close + kClose.size() - open);
    if (!checked.insert(respelt.voice.name + " " + respelt.text).second) continue;
    const std::string given = respelt.text.substr(kOpen.size(), respelt.text.size() - 2 * kOpen.size());
    const std::string said = Phonemes(respelt, cache);
    if (!ComesBackWhole(given, said)) {
      throw SourceError(speech.place, fmt::format("{} reads {} as '{}': write the phonemes it knows",
                                                  speech.voice.name, respelt.text, Trim(said)));
    }
  }
}

void CheckRespellings(const Clips& clips, const Cache& cache, std::set<std::string>& checked) {
  for (const Recipe& clip : clips) {
    for (const Step& step : clip.steps) {
      if (const Speech* speech = std::get_if<Speech>(&step.what)) CheckRespellings(*speech, cache, checked);
    }
  }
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

// The clips of each letter, as the regions of an accent hear them, or everywhere else without one.
std::map<const AlphabetLetter*, std::vector<const std::string*>> HeardClips(const Language& language,
                                                                            const Accent* accent,
                                                                            const Outputs& outputs) {
  std::map<const AlphabetLetter*, std::vector<const std::string*>> heard;
  for (const ListedLetter& listed : ListLetters(language.alphabet)) {
    const std::string id = LetterClipId(listed, language.alphabet, language);
    for (const std::string& clip : {id, id + "_ph"}) {
      const std::string name = ClipName(clip, language);
      const std::string* bytes = nullptr;
      if (accent)
        bytes = outputs.Find(language.Pack(), fmt::format("sounds/{}_{}.opus", name, accent->Name()));
      if (!bytes) bytes = outputs.Find(language.Pack(), fmt::format("sounds/{}.opus", name));
      if (bytes) heard[&listed.letter].push_back(bytes);
    }
  }
  return heard;
}

const std::string& FormOf(const AlphabetLetter& letter) {
  return letter.capital.empty() ? letter.small : letter.capital;
}

bool MaySoundAlike(const AlphabetLetter& one, const AlphabetLetter& other) {
  const auto says = [](const AlphabetLetter& letter, const AlphabetLetter& like) {
    return std::ranges::any_of(letter.soundsLike, [&](const std::string& form) {
      return form == like.capital || form == like.small;
    });
  };
  return says(one, other) || says(other, one);
}

void CheckLettersSoundApart(const Language& language, const Accent* accent, const Outputs& outputs) {
  std::map<std::string_view, const AlphabetLetter*> saying;
  for (const auto& [letter, clips] : HeardClips(language, accent, outputs)) {
    for (const std::string* bytes : clips) {
      const auto [first, isNew] = saying.try_emplace(*bytes, letter);
      if (isNew || first->second == letter || MaySoundAlike(*letter, *first->second)) continue;
      const std::string other = FormOf(*first->second);
      throw SourceError(letter->place,
                        fmt::format("{} says the same as {}{}: tell them apart, or write "
                                    "`sounds like {}` below it where they are one sound",
                                    FormOf(*letter), other, accent ? " in " + accent->Name() : "", other));
    }
  }
}

}  // namespace

void CheckLettersSoundApart(const Language& language, const Outputs& outputs) {
  CheckLettersSoundApart(language, nullptr, outputs);
  for (const Accent& accent : language.accents) CheckLettersSoundApart(language, &accent, outputs);
}

void AddLanguageClips(const Language& language, SoundBook& book, const Cache& cache) {
  const std::vector<Path> recordings = FilesBelow(language.folder / "recordings");
  std::set<std::string> recorded;
  for (const Path& file : recordings) recorded.insert(ToLower(ClipName(file.stem(), language)));
  const Clips plain = SpokenClips(language);
  std::set<std::string> checked;
  CheckRespellings(plain, cache, checked);
  for (const Recipe& clip : plain) book.Add(clip);
  for (const Accent& accent : language.accents) {
    CheckRespellings(SpokenClips(language.In(accent)), cache, checked);
    AddAccentClips(language, accent, plain, recorded, book, cache);
  }
  for (const Path& file : recordings) {
    const std::string name = ClipName(file.stem(), language);
    if (!IsRecording(file) || !book.All().contains({language.Pack(), ToLower(name)})) {
      throw SourceError({file}, "is not a .wav, .flac or .ogg file named after one of the language's clips");
    }
    book.AddRecording(language.Pack(), name, file);
  }
}

}  // namespace tovin::tool
