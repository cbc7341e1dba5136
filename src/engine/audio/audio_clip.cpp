/*
 * Loads Opus sounds into shared data and hands out handles to it. Loading by name and parsing a
 * template's field both end in Find, which calls FromOpus only when the library's cache slot is
 * empty. The data stays encoded, and decoding is left to whoever plays it.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/library.h"
#include "engine/audio/opus_stream.h"
#include "engine/scene/field_codec.h"

namespace tovin {

struct AudioClip::Data {
  std::string name;
  std::string bytes;
  float length = 0;
};

AudioClip AudioClip::Load(std::string_view name) {
  AudioClip clip = Find(Resources(), name);
  if (!clip) ReportFault(fmt::format("no sound \"{}\"", name));
  return clip;
}

AudioClip AudioClip::Find(const Library& library, std::string_view name) {
  const std::string path = fmt::format("sounds/{}.opus", ToLower(name));
  if (!library.Has(path)) return {};
  // The cache keeps the data itself, or for a file that is no sound an empty one, so that it is told once.
  std::shared_ptr<void>& slot = library.CacheSlot(path);
  // An unplayable file leaves data of length 0 in the slot, so later calls find it filled, skip
  // FromOpus and return none.
  if (!slot) {
    const AudioClip read = FromOpus(name, library.Read(path).value_or(""));
    slot = std::const_pointer_cast<Data>(read.data_ ? read.data_ : std::make_shared<const Data>());
  }
  AudioClip clip;
  if (const auto data = std::static_pointer_cast<const Data>(slot); data->length > 0) clip.data_ = data;
  return clip;
}

AudioClip AudioClip::FromOpus(std::string_view name, std::string bytes) {
  // The stream only views the bytes and is gone by the end of this statement, so they can be moved
  // below.
  const float length = OpusStream(bytes).Length();
  AudioClip clip;
  if (length > 0) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    const std::string ownName(name.substr(name.rfind('/') + 1));
    clip.data_ = std::make_shared<Data>(Data{ownName, std::move(bytes), length});
  } else {
    ReportFault(fmt::format("the sound \"{}\" is not a playable Opus file", name));
  }
  return clip;
}

const std::string& AudioClip::Name() const {
  static const std::string none;
  return data_ ? data_->name : none;
}

float AudioClip::Length() const { return data_ ? data_->length : 0; }

std::string_view AudioClip::OpusBytes() const { return data_ ? data_->bytes : std::string_view(); }

AudioClip FieldCodec<AudioClip>::Parse(std::string_view text, const FieldContext& context) {
  if (text.empty()) return {};
  const auto resource = FindResource(context.library, "sounds", text, {".opus"});
  if (!resource) throw Fault(fmt::format("no sound \"{}\"", text));
  return AudioClip::Find(*resource->library, text);
}

}  // namespace tovin
