/*
 * Decodes through opusfile from bytes in memory; file_ is null when they cannot be opened, and
 * then the length is 0 and reading gives nothing.
 */
#include "engine/audio/opus_stream.h"

#include <opusfile.h>

#include <algorithm>

namespace tovin {

OpusStream::OpusStream(std::string_view bytes)
    : file_(op_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr)) {}

OpusStream::~OpusStream() { op_free(file_); }

float OpusStream::Length() const {
  return file_ ? std::max(0.f, static_cast<float>(op_pcm_total(file_, -1)) / kSampleRate) : 0;
}

void OpusStream::Seek(float seconds) {
  // Stops at the last sample, as there is nothing to seek to beyond the end.
  if (file_) op_pcm_seek(file_, std::min<ogg_int64_t>(seconds * kSampleRate, op_pcm_total(file_, -1) - 1));
}

size_t OpusStream::Read(std::span<float> samples, bool loop) {
  size_t written = 0;
  bool justRewound = false;  // So that a loop with nothing readable in it ends.
  while (file_ && written < samples.size()) {
    const int frames = op_read_float_stereo(file_, &samples[written], samples.size() - written);
    if (frames > 0) {
      // opusfile counts samples per channel, so 960 of them are 1920 floats.
      written += frames * kChannels;
      justRewound = false;
    } else if (frames != OP_HOLE) {
      // A hole is only a gap in the data and is read past; zero or another error counts as the
      // end.
      if (!loop || justRewound || op_pcm_seek(file_, 0) != 0) break;
      justRewound = true;
    }
  }
  return written;
}

}  // namespace tovin
