#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "games/common/voices.h"

namespace tovin {

// The card that flips in when the letter has been found, with the letter, a picture and its word.
class CollectorCard : public Component {
 public:
  // Chooses one of the letter's words, shows it, and gives what to say about it.
  LetterPhrase Fill(const std::string& letter, LetterCase letterCase);
  Tween FlipIn();
  void SetPictureMoving(bool moving);
  // Travels off to the left with the scenery.
  void LeaveWith(Object& background);
  // Edge-on and blank on the game's screen again.
  void ReturnTo(Object& screen);
};

}  // namespace tovin
