/*
 * Writes the Scheme that makes Festival speak one speech. Phonemes in square brackets become
 * made-up words, defined in the lexicon and put into the text where the brackets stood. All parts
 * append to one scheme string, so their order counts: voice, rate, words, then synthesis and
 * saving. Phonemes in round brackets are spoken like the others, but counted so that the caller
 * can cut them off.
 */
#include "content/sound/festival_script.h"

#include <fmt/core.h>

#include <regex>

#include "engine/core/strings.h"

namespace tovin::tool {
namespace {

// The spaces at both ends let IsIn look for " s " without finding it in " sh ".
constexpr std::string_view kVowels = " aa ae ah ao aw ax ay eh er ey ih iy ow oy uh uw ";
constexpr std::string_view kConsonants = " b ch d dh f g hh jh k l m n ng p r s sh t th v w y z zh ";

std::string Quote(std::string_view text) {
  // Backslashes are doubled first, or those added before the quotes would be doubled too.
  return '"' + Replace(Replace(text, "\\", "\\\\"), "\"", "\\\"") + '"';
}

bool IsIn(std::string_view phonemes, const std::string& phoneme) {
  return Contains(phonemes, " " + phoneme + " ");
}

// A vowel is stressed if it ends in 1, and unstressed if it ends in 0 or in no digit.
std::string CheckedPhoneme(const std::string& phoneme, const Place& place) {
  if (IsIn(kConsonants, phoneme)) return phoneme;
  if (IsIn(kVowels, phoneme)) return phoneme + "0";
  // Only a vowel may carry a digit: "ah" has become "ah0" above, "ah1" passes here, and "s1" is
  // refused.
  const bool marked = phoneme.ends_with('0') || phoneme.ends_with('1');
  if (marked && IsIn(kVowels, phoneme.substr(0, phoneme.size() - 1))) return phoneme;
  throw SourceError(place,
                    fmt::format("'{}' is not one of the phonemes{}and{}", phoneme, kVowels, kConsonants));
}

// Removes the cuts that are allowed, then looks for any left in square brackets. "[(s) t aa (k)]"
// shrinks to " t aa ]" and passes; "[t (s) aa]" keeps its cut and throws. The first pattern can
// take the opening bracket with it, so the second also accepts the text's start in its place.
void CheckCutsAreAtTheEnds(const Speech& speech) {
  static const std::regex kAtTheEnds(R"(^\[(\s*\(\w+\))+|(\(\w+\)\s*)+(?=\][.!?]*$))");
  static const std::regex kAnyCut(R"((^|\[)[^\[\]]*\([^\[]*\])");
  if (!std::regex_search(std::regex_replace(speech.text, kAtTheEnds, ""), kAnyCut)) return;
  throw SourceError(speech.place, "only phonemes at the very start or end can be cut off");
}

// Adds a made-up word with this spelling to the lexicon, and returns it.
std::string DefineWord(std::string_view spelling, size_t number, const Place& place, FestivalScript& script) {
  std::vector<std::string> phonemes;
  for (std::string phoneme : SplitList(spelling, ' ')) {
    if (phoneme.starts_with('(') && phoneme.ends_with(')')) {
      // In "(s) t aa (k)", "(s)" finds 0 phonemes and 0 cuts, so it counts for the start; "(k)"
      // finds 3 phonemes against 1 cut, so it counts for the end.
      const bool atStart = number == 0 && std::ssize(phonemes) == script.cutAtStart;
      ++(atStart ? script.cutAtStart : script.cutAtEnd);
      phoneme = phoneme.substr(1, phoneme.size() - 2);
    }
    phonemes.push_back(CheckedPhoneme(phoneme, place));
  }
  if (phonemes.empty()) throw SourceError(place, "the square brackets hold no phonemes");
  // Word 0 is "zuaaao" and word 27 is "zubabo".
  const std::string word = fmt::format("zu{:c}a{:c}o", 'a' + number / 26 % 26, 'a' + number % 26);
  script.scheme += fmt::format("(lex.add.entry (list \"{}\" 'nn (lex.syllabify.phstress '({}))))\n", word,
                               Join(phonemes, " "));
  return word;
}

}  // namespace

FestivalScript WriteFestivalScript(const Speech& speech, float rate, const Path& wave, const Path& timings) {
  CheckCutsAreAtTheEnds(speech);
  FestivalScript script;
  script.scheme = fmt::format("(if (not (string-equal current-voice {0})) (voice.select (intern {0})))\n",
                              Quote(speech.voice.name));
  // Statistical voices take their rate from the first of these settings, all others from the second.
  script.scheme += fmt::format(
      "(if (string-equal (Param.get 'Synth_Method) 'HTS)\n"
      "  (set! hts_engine_params (cons '(\"-r\" {:.4f}) hts_engine_params))\n"
      "  (Param.set 'Duration_Stretch {:.4f}))\n",
      rate, 1 / rate);
  std::string text = speech.text;
  // The made-up word holds no bracket, so a search from the start finds the next one.
  for (size_t open, number = 0; (open = text.find('[')) != text.npos; ++number) {
    const size_t close = text.find(']', open);
    if (close == text.npos) throw SourceError(speech.place, "a square bracket is never closed");
    text.replace(open, close - open + 1,
                 DefineWord(text.substr(open + 1, close - open - 1), number, speech.place, script));
  }
  script.scheme += fmt::format(
      "(set! spoken (utt.synth (Utterance Text {})))\n(utt.save.segs spoken {})\n(utt.save.wave spoken {} "
      "'riff)\n",
      Quote(text), Quote(timings.native()), Quote(wave.native()));
  return script;
}

}  // namespace tovin::tool
