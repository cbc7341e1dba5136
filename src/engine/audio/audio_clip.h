#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tovin {

class Library;
struct FieldContext;
template <class T>
struct FieldCodec;

// A cheap, shared handle to a sound, or to none. A template gives its name: clip="kit/click".
class AudioClip {
 public:
  AudioClip() = default;
  // One of the game's own sounds. An unknown name is a fault and gives none.
  static AudioClip Load(std::string_view name);
  // None, and no fault, when the library has no "sounds/<name>.opus". The clip outlives the library.
  static AudioClip Find(const Library& library, std::string_view name);
  // From the contents of an Opus file. Malformed contents are a fault and give none.
  static AudioClip FromOpus(std::string_view name, std::string bytes);

  explicit operator bool() const { return data_ != nullptr; }
  // A library hands out the same clip for the same name.
  bool operator==(const AudioClip&) const = default;

  // Without its folders: "giraffe_en" for "words/giraffe_en". Empty for none.
  const std::string& Name() const;
  // In seconds, 0 for none. Needs neither decoding nor a sound device.
  float Length() const;
  std::string_view OpusBytes() const;

 private:
  struct Data;
  std::shared_ptr<const Data> data_;
};

template <>
struct FieldCodec<AudioClip> {
  static AudioClip Parse(std::string_view text, const FieldContext& context);
};

}  // namespace tovin
