/*
 * Reads voices and speeches from the text of a source. Both parsers take words or options off the
 * front of the text: a voice setting must then be used up, while what remains of a speech is what
 * gets said. A speech starts from a voice chosen beforehand and adjusts its own copy.
 */
#include "content/sound/speech.h"

#include <fmt/core.h>

#include "content/sound/options.h"
#include "engine/core/strings.h"

namespace tovin::tool {
namespace {

constexpr const char* kEnglishVoice = "cmu_us_slt_arctic_hts";

struct Character {
  std::string_view name;
  float pitch;
  float pace;
};

constexpr Character kCharacters[] = {
    {"narrator", -0.4f, 0.88f}, {"tovin", 3, 0.92f},      {"pella", 5, 1},
    {"sorra", 1.5f, 0.9f},      {"quindle", 6.5f, 1.02f},
};

// Works on top of the voice's own values, in either order: pitch adds and pace multiplies, so
// `pitch=2 pace=0.5` turns tovin's 3 and 0.92 into 5 and 0.46.
void TakeAdjustments(std::string_view& text, Voice& voice, const Place& place) {
  float pitch = 0;
  float pace = 1;
  while (TakeOption(text, "pitch", pitch, -12, 12, place) || TakeOption(text, "pace", pace, 0.2f, 3, place)) {
  }
  voice.pitch += pitch;
  voice.pace *= pace;
}

}  // namespace

// Leaves out the place, so that Speaker makes one take for the same words wherever they are asked
// for.
std::string Speech::Describe() const {
  return fmt::format("{} {} {} {} {}", static_cast<int>(voice.engine), voice.name, voice.pitch, voice.pace,
                     text);
}

Voice ParseVoice(std::string_view text, const Place& place) {
  const std::string engine = TakeWord(text);
  Voice voice{engine == "espeak" ? Voice::Engine::kEspeak : Voice::Engine::kFestival, TakeWord(text)};
  voice.place = place;
  TakeAdjustments(text, voice, place);
  if ((engine != "espeak" && engine != "festival") || voice.name.empty() || !text.empty()) {
    throw SourceError(place, "expected 'festival NAME' or 'espeak NAME', then any pitch= and pace=");
  }
  return voice;
}

Voice CharacterVoice(std::string_view character, const Place& place) {
  for (const auto& [name, pitch, pace] : kCharacters) {
    // The voice's place stays empty, which keeps it out of the speaker's trial of voices that a
    // source names.
    if (name == character) return {Voice::Engine::kFestival, kEnglishVoice, pitch, pace};
  }
  throw SourceError(place, fmt::format("'{}' is not narrator, tovin, pella, sorra or quindle", character));
}

Speech ParseSpeech(Voice voice, std::string_view text, const Place& place) {
  TakeAdjustments(text, voice, place);
  if (text.empty()) throw SourceError(place, "there is nothing to say");
  return {voice, Replace(text, "’", "'"), place};
}

}  // namespace tovin::tool
