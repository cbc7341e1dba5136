#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace tovin {

class Animator;

// The garden's four music toys: a tap plays the toy's own hop and its tune on the sound board.
class MusicToys : public Component {
 public:
  Ref<Animator> musicToyAnimator;
  const std::map<std::string, int, std::less<>> toyAudioIndices = {
      {"Music_Toy1", 0}, {"Music_Toy2", 1}, {"Music_Toy3", 2}, {"Music_Toy4", 3}};

  static void Describe(Schema& schema);
  void OnMusicToyButtonClick(Ref<Object> toy);
  // The tune of a toy by its name; the first for any other.
  int SoundIndexOf(std::string_view toyName) const;
};

}  // namespace tovin
