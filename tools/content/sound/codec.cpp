#include "content/sound/codec.h"

#include <cmath>
#include <cstring>

namespace tovin::tool {
namespace {

// sox clips at full scale between effects, so it is handed a quiet signal.
constexpr float kPeakForEffects = 0.1f;
constexpr int kKilobitsPerChannel = 48;

template <typename T>
std::string_view BytesOf(const std::vector<T>& values) {
  return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

Arguments RawFile(const Path& file, int channels) {
  return {"-t", "f32", "-r", std::to_string(kSampleRate), "-c", std::to_string(channels), file};
}

}  // namespace

Audio Sox(const Arguments& input, const Arguments& effects, int channels, Scratch& scratch,
          const Place& cause) {
  const Path result = scratch.NewPath(".raw");
  Arguments command = {"sox", "-R", "-D", "-V1"};
  for (const Arguments& file : {input, RawFile(result, channels)})
    command.insert(command.end(), file.begin(), file.end());
  for (const std::string& word : effects) {
    // Left to itself, sox ends the reverberation where the input ends.
    if (word == "reverb") command.insert(command.end(), {"pad", "0", "2"});
    command.push_back(word);
  }
  RunProgram(command, cause);
  const std::string bytes = ReadFile(result);
  remove(result);
  if (bytes.empty()) throw SourceError(cause, "makes no sound");
  Audio audio{channels, std::vector<float>(bytes.size() / sizeof(float))};
  std::memcpy(audio.samples.data(), bytes.data(), audio.samples.size() * sizeof(float));
  return audio;
}

void ApplyEffects(Audio& audio, const Arguments& effects, Scratch& scratch, const Place& cause) {
  const float peak = Peak(audio);
  if (effects.empty() || peak == 0) return;
  Scale(audio, kPeakForEffects / peak);
  const Path file = scratch.NewFile(".raw", BytesOf(audio.samples));
  audio = Sox(RawFile(file, audio.channels), effects, audio.channels, scratch, cause);
  Scale(audio, peak / kPeakForEffects);
}

std::string EncodeOpus(const Audio& audio, std::string_view genre, Scratch& scratch, const Place& cause) {
  std::vector<int16_t> samples;
  for (const float sample : audio.samples)
    samples.push_back(static_cast<int16_t>(std::lround(sample * INT16_MAX)));
  const Path result = scratch.NewPath(".opus");
  RunProgram({"opusenc", "--quiet", "--music", "--serial", "1", "--padding", "0", "--genre",
              std::string(genre), "--bitrate", std::to_string(kKilobitsPerChannel * audio.channels), "--raw",
              "--raw-rate", std::to_string(kSampleRate), "--raw-chan", std::to_string(audio.channels),
              scratch.NewFile(".raw", BytesOf(samples)), result},
             cause);
  return ReadFile(result);
}

}  // namespace tovin::tool
