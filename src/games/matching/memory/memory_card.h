#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/colour.h"
#include "engine/scene/component.h"

namespace tovin {

class Sprite;

// One card of the memory game. It shows a letter, or the picture of a word that begins with it.
class MemoryCard : public Component {
 public:
  const std::string& Letter() const { return letter_; }
  // Only such a card can be turned.
  bool IsFaceDown() const { return state_ == State::FaceDown; }
  // Turned by the child, whether or not its pair has been found since.
  bool IsOpen() const { return state_ == State::Open; }
  // Says what the card shows.
  AudioClip Clip() const;

  // Face up, for the child to take a first look.
  void Deal(const std::string& letter, Colour ink, const Sprite& back, const Sprite& face);
  // It stays a letter card if its letter has no picture.
  void ShowPicture();
  void Open();
  void Close();
  void SetInteractable(bool interactable);
  void MarkFound();
  void MarkWrong();
  void HideRings();

 private:
  enum class State { Previewed, FaceDown, Open };

  void Turn(State state, const char* trigger);

  State state_ = State::FaceDown;
  std::string letter_;
  std::string pictureId_;
};

}  // namespace tovin
