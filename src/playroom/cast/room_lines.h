// The rooms' spoken lines. A template names a line by its phrase id, which every language's phrases.txt
// lists under "The play rooms", and English speaks in the speaker's own voice from the room pack's recipe
// of the same name:
//   <RoomLion DoYouRemember="room_tv_do_you_remember_my_name"/>
//   audioSource->Play(DoYouRemember.Clip());
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/field_codec.h"

namespace tovin {

class RoomLine {
 public:
  RoomLine() = default;
  RoomLine(std::string id, AudioClip english) : id_(std::move(id)), english_(std::move(english)) {}

  // In the interface language; English's where that language has no such clip.
  AudioClip Clip() const;
  const std::string& Id() const { return id_; }
  explicit operator bool() const { return static_cast<bool>(english_); }

 private:
  std::string id_;
  AudioClip english_;
};

// The id of a line whose English clip the template's pack must hold.
TOVIN_FIELD_TYPE(RoomLine);

}  // namespace tovin
