#include "content/sound/speaker.h"

#include <fmt/core.h>

#include <cmath>
#include <map>

#include "content/core/jobs.h"
#include "content/sound/codec.h"
#include "engine/core/strings.h"

namespace tovin::tool {
namespace {

constexpr size_t kSpeechesPerFestival = 24;
constexpr float kEspeakWordsPerMinute = 175;
constexpr float kCutFadeSeconds = 0.06f;

// A higher voice is spoken slowly and played back fast: that makes the speaker smaller too, and adds no
// warble.
float PlaybackSpeed(const Voice& voice) { return std::exp2(voice.pitch / 12); }
float SpeakingRate(const Voice& voice) { return voice.pace / PlaybackSpeed(voice); }

// The first and last are the pauses around the speech.
std::vector<float> PhonemeEnds(const Path& timings) {
  std::vector<float> ends;
  for (const Line& line : ReadLines(timings))
    ends.push_back(ParseFloat(Split(line.text, ' ')[0]).value_or(0));
  return ends;
}

// A voice that a source names is tried once by itself, so that a wrong name is one error at its setting
// rather than one at every line it would have said.
void CheckVoices(const std::vector<Speech>& speeches) {
  std::map<std::string, const Voice*> voices;
  for (const Speech& speech : speeches) {
    if (!speech.voice.place.file.empty()) voices.try_emplace(speech.voice.name, &speech.voice);
  }
  std::vector<Job> jobs;
  for (const auto& [name, voice] : voices) {
    jobs.push_back([voice] {
      RunProgram(voice->engine == Voice::Engine::kEspeak
                     ? Arguments{"espeak-ng", "-q", "-v", voice->name, ""}
                     : Arguments{"festival", "--batch", fmt::format("(voice_{})", voice->name)},
                 voice->place);
    });
  }
  RunJobs(jobs);
}

}  // namespace

Speaker::Speaker(const std::vector<Speech>& speeches, Scratch& scratch) : scratch_(scratch) {
  CheckVoices(speeches);
  std::vector<Job> jobs;
  std::vector<const Take*> forFestival;
  for (const Speech& speech : speeches) {
    const auto [entry, isNew] = takes_.try_emplace(speech.Describe());
    if (!isNew) continue;
    Take& take = entry->second = {speech, scratch.NewPath(".wav"), scratch.NewPath(".txt")};
    if (speech.voice.engine == Voice::Engine::kEspeak) {
      jobs.push_back([this, &take] { RunEspeak(take); });
    } else {
      take.script = WriteFestivalScript(speech, SpeakingRate(speech.voice), take.wave, take.timings);
      forFestival.push_back(&take);
    }
  }
  for (std::span rest(forFestival); !rest.empty();) {
    const std::span batch = rest.first(std::min(rest.size(), kSpeechesPerFestival));
    jobs.push_back([this, batch] { RunFestival(batch); });
    rest = rest.subspan(batch.size());
  }
  RunJobs(jobs);
}

void Speaker::RunEspeak(const Take& take) const {
  const Voice& voice = take.speech.voice;
  RunProgram({"espeak-ng", "-b", "1", "-a", "70", "-v", voice.name, "-s",
              std::to_string(std::lround(kEspeakWordsPerMinute * SpeakingRate(voice))), "-w", take.wave, "-f",
              scratch_.NewFile(".txt", take.speech.text)},
             take.speech.place);
}

void Speaker::RunFestival(std::span<const Take* const> takes) const {
  std::string scheme;
  for (const Take* take : takes) scheme += take->script.scheme;
  try {
    RunProgram({"festival", "--batch", scratch_.NewFile(".scm", scheme)}, takes.front()->speech.place);
  } catch (const SourceError&) {
    if (takes.size() == 1) throw;
    // One at a time, so that the error names the speech at fault.
    for (size_t i = 0; i < takes.size(); ++i) RunFestival(takes.subspan(i, 1));
  }
}

Audio Speaker::Say(const Speech& speech, int channels) const {
  const Take& take = takes_.at(speech.Describe());
  const float speed = PlaybackSpeed(speech.voice);
  // The lift in the treble brings out f, s and th, which synthetic voices all but swallow.
  const Arguments effects = {"gain",     "-10",
                             "speed",    fmt::format("{}", speed),
                             "rate",     std::to_string(kSampleRate),
                             "highpass", "70",
                             "treble",   "+5",
                             "3500"};
  Audio audio = Sox({take.wave}, effects, channels, scratch_, speech.place);
  const size_t cutAtStart = take.script.cutAtStart;
  const size_t cutAtEnd = take.script.cutAtEnd;
  if (cutAtStart + cutAtEnd > 0) {
    const std::vector<float> ends = PhonemeEnds(take.timings);
    if (cutAtStart + cutAtEnd + 2 >= ends.size()) throw SourceError(speech.place, "every phoneme is cut off");
    Cut(audio, ends[cutAtStart] / speed, ends[ends.size() - 2 - cutAtEnd] / speed,
        cutAtStart > 0 ? kCutFadeSeconds : 0, kCutFadeSeconds);
  }
  return audio;
}

}  // namespace tovin::tool
