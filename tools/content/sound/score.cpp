/*
 * Turns notes into sound. A score is either a whole abc file or a phrase that ParsePhrase wraps in
 * a header of its own; Perform treats both alike. It passes the abc through abc2midi, the MIDI
 * through fluidsynth and the wave through sox, which brings it into memory with the channels asked
 * for. The line in the score's place tells the two apart when an error is reported.
 */
#include "content/sound/score.h"

#include <fmt/core.h>

#include <cstdlib>

#include "content/sound/codec.h"
#include "content/sound/options.h"
#include "engine/core/strings.h"

namespace tovin::tool {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

// General MIDI programs, counted from 0.
constexpr std::pair<std::string_view, int> kInstruments[] = {
    {"piano", 0},     {"celesta", 8},    {"glockenspiel", 9}, {"musicbox", 10},    {"vibraphone", 11},
    {"marimba", 12},  {"xylophone", 13}, {"bells", 14},       {"accordion", 21},   {"harmonica", 22},
    {"guitar", 24},   {"bass", 32},      {"pizzicato", 45},   {"harp", 46},        {"timpani", 47},
    {"strings", 48},  {"choir", 52},     {"trumpet", 56},     {"trombone", 57},    {"tuba", 58},
    {"horn", 60},     {"brass", 61},     {"bassoon", 70},     {"clarinet", 71},    {"piccolo", 72},
    {"flute", 73},    {"panflute", 75},  {"whistle", 78},     {"ocarina", 79},     {"banjo", 105},
    {"kalimba", 108}, {"tinkle", 112},   {"steeldrum", 114},  {"woodblock", 115},  {"taiko", 116},
    {"tom", 117},     {"seashore", 122}, {"birds", 123},      {"helicopter", 125}, {"applause", 126},
};

// The result goes after "%%MIDI " in the phrase's header, which is why the drums bring a second
// directive of their own. Names are tried before numbers, so "harp" gives "program 46", as does
// "46"; "128" is refused.
std::string Selection(const std::string& instrument, const Place& place) {
  if (instrument == "drums") return "channel 10\n%%MIDI program 0";
  for (const auto& [name, program] : kInstruments) {
    if (name == instrument) return fmt::format("program {}", program);
  }
  if (const std::optional<int> program = ParseInt(instrument); program && *program >= 0 && *program < 128) {
    return fmt::format("program {}", *program);
  }
  throw SourceError(place,
                    fmt::format("'{}' is neither an instrument nor a General MIDI program", instrument));
}

// abc2midi carries on past mistakes, and only prints them: "Error in line-char 7-12 : Bad note".
void ThrowAnyComplaint(const std::string& printed, Place place) {
  constexpr std::string_view kMarker = " in line-char ";
  for (const std::string& line : Split(printed, '\n')) {
    const size_t marker = line.find(kMarker);
    // Complaints about the length of a bar count only in a whole file, where they need not start
    // with "Error".
    const bool wrongLength = Contains(line, "time units") && place.line == 0;
    if (marker == line.npos || !(line.starts_with("Error") || wrongLength)) continue;
    // `place` is a copy, so its line can be filled in. The number ends at the dash: "7-12" gives
    // 7. A phrase keeps the line of its recipe instead.
    if (place.line == 0) place.line = std::atoi(line.c_str() + marker + kMarker.size());
    // Shows what follows the first colon, here "Bad note". Without a colon, npos + 1 is 0 and the
    // whole line is shown.
    throw SourceError(place, Trim(line.substr(line.find(':') + 1)));
  }
}

}  // namespace

Score ParsePhrase(std::string_view text, const Place& place) {
  // The instrument and tempo must be taken in this order, as what is left of `text` is the notes.
  const std::string selection = Selection(TakeWord(text), place);
  float tempo = 120;
  TakeOption(text, "tempo", tempo, 20, 1200, place);
  // The unit note is an eighth, so at the default tempo a plain "c" lasts a quarter of a second.
  // An accidental holds for its own note only, and the equal beat volumes keep a note's position
  // from accenting it.
  return {fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={:.0f}\n%%propagate-accidentals not\nK:C\n"
                      "%%MIDI {}\n%%MIDI beat 96 96 96 1\n{}\n",
                      tempo, selection, text),
          place};
}

Audio Perform(const Score& score, int channels, Scratch& scratch) {
  const Path midi = scratch.NewPath(".mid");
  const Path wave = scratch.NewPath(".wav");
  ThrowAnyComplaint(RunProgram({"abc2midi", scratch.NewFile(".abc", score.abc), "-o", midi}, score.place),
                    score.place);
  // Loaded this way, only the instruments that are played get unpacked: a tenth of a second, not several.
  const Path setUp = scratch.NewFile(".txt", fmt::format("load {} 0\n", kSoundFont));
  // The empty default-soundfont stops fluidsynth from loading a font of its own beside the one in
  // `setUp`.
  RunProgram({"fluidsynth", "-niq", "-f", setUp, "-o", "synth.default-soundfont=", "-o",
              "player.reset-synth=0", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0",
              "-r", std::to_string(kSampleRate), "-O", "float", "-F", wave, midi},
             score.place);
  return Sox({wave}, {}, channels, scratch, score.place);
}

}  // namespace tovin::tool
