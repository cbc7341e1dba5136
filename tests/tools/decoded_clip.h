/*
 * Decodes an Ogg Opus clip from memory with opusfile, so that tests can measure its length and
 * loudness.
 */
#pragma once

#include <opusfile.h>

#include <memory>
#include <string>

#include "content/sound/audio.h"

namespace tovin::tool {

// A built clip, as a player decodes it. Bytes that are no clip give no samples.
struct DecodedClip {
  Audio audio;
  std::string kind;
};

inline DecodedClip DecodeClip(const std::string& bytes) {
  const std::unique_ptr<OggOpusFile, decltype(&op_free)> file(
      op_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr), op_free);
  if (!file) return {};
  const char* kind = opus_tags_query(op_tags(file.get(), 0), "genre", 0);
  DecodedClip clip{{op_channel_count(file.get(), 0)}, kind ? kind : ""};
  std::vector<float>& samples = clip.audio.samples;
  samples.resize(op_pcm_total(file.get(), 0) * clip.audio.channels);
  size_t filled = 0;
  // The call counts frames, but samples holds a value for each channel, hence the multiplication.
  // Errors are negative and become 0, which ends the loop like the end of the clip.
  while (const int frames = std::max(
             0, op_read_float(file.get(), samples.data() + filled, samples.size() - filled, nullptr))) {
    filled += frames * clip.audio.channels;
  }
  return clip;
}

}  // namespace tovin::tool
