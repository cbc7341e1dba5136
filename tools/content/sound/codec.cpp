#include "content/sound/codec.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tovin::tool {
namespace {

// sox clips at full scale between effects, so it is handed a quiet signal.
constexpr float kPeakForEffects = 0.1f;
constexpr int kKilobitsPerChannel = 48;
// What a decoder needs to hear before its output is true to the input: 80 ms.
constexpr size_t kDecoderSettleFrames = kSampleRate * 8 / 100;

// The first page of an Ogg stream holds the Opus head: its size, its checksum and where the pre-skip is.
constexpr size_t kPageHeaderSize = 27;
constexpr size_t kPageSegmentsAt = 26;
constexpr size_t kPageChecksumAt = 22;
constexpr std::string_view kOpusHead = "OpusHead";
constexpr size_t kPreSkipAt = 10;  // From the start of the Opus head.

uint32_t OggChecksum(std::string_view bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> entries{};
    for (uint32_t i = 0; i < entries.size(); ++i) {
      uint32_t r = i << 24;
      for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
      entries[i] = r;
    }
    return entries;
  }();
  uint32_t crc = 0;
  for (const char byte : bytes) crc = (crc << 8) ^ table[((crc >> 24) ^ static_cast<uint8_t>(byte)) & 0xFF];
  return crc;
}

// Makes the decoder drop `frames` more at the stream's start than the encoder itself asked for.
void HideLeadIn(std::string& stream, size_t frames, const Place& cause) {
  const size_t head = kPageHeaderSize + static_cast<uint8_t>(stream.at(kPageSegmentsAt));
  if (stream.compare(head, kOpusHead.size(), kOpusHead) != 0)
    throw SourceError(cause, "opusenc wrote no Opus head");
  size_t pageSize = head;
  for (size_t segment = kPageHeaderSize; segment < head; ++segment)
    pageSize += static_cast<uint8_t>(stream[segment]);
  const size_t at = head + kPreSkipAt;
  const size_t preSkip = static_cast<uint8_t>(stream[at]) | static_cast<uint8_t>(stream[at + 1]) << 8;
  const size_t hidden = preSkip + frames;
  if (hidden > UINT16_MAX) throw SourceError(cause, "the loop's lead-in is too long to hide");
  stream[at] = static_cast<char>(hidden & 0xFF);
  stream[at + 1] = static_cast<char>(hidden >> 8);
  std::fill_n(&stream[kPageChecksumAt], 4, '\0');
  const uint32_t checksum = OggChecksum(std::string_view(stream).substr(0, pageSize));
  for (int i = 0; i < 4; ++i) stream[kPageChecksumAt + i] = static_cast<char>(checksum >> (8 * i));
}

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

// An encoder knows nothing before the first sample, so a decoder's first few milliseconds are only near the
// input: heard after the loop's end, that is a click. The stream therefore begins with the loop's own last
// moments, which the head's pre-skip hides; the decoder has settled by the loop's first sample.
std::string EncodeOpusLoop(const Audio& audio, std::string_view genre, Scratch& scratch, const Place& cause) {
  const size_t leadIn = std::min(kDecoderSettleFrames, audio.Frames());
  Audio led{audio.channels};
  led.samples.assign(audio.samples.end() - static_cast<std::ptrdiff_t>(leadIn * audio.channels),
                     audio.samples.end());
  led.samples.insert(led.samples.end(), audio.samples.begin(), audio.samples.end());
  std::string stream = EncodeOpus(led, genre, scratch, cause);
  HideLeadIn(stream, leadIn, cause);
  return stream;
}

}  // namespace tovin::tool
