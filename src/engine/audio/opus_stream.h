#pragma once

#include <span>
#include <string_view>

struct OggOpusFile;

namespace tovin {

inline constexpr int kSampleRate = 48000;
inline constexpr int kChannels = 2;

// Decodes an Opus file held in memory, a little at a time. The bytes must outlive it.
class OpusStream {
 public:
  explicit OpusStream(std::string_view bytes);
  ~OpusStream();
  OpusStream(const OpusStream&) = delete;
  OpusStream& operator=(const OpusStream&) = delete;

  // In seconds; 0 when the file is malformed.
  float Length() const;
  void Seek(float seconds);
  // Fills `samples` with interleaved stereo and returns how many it wrote: fewer only at the end.
  size_t Read(std::span<float> samples, bool loop);

 private:
  OggOpusFile* file_;
};

}  // namespace tovin
