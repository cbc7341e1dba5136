#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "games/common/voices.h"

namespace tovin {

class AudioSource;
class LetterBoard;
class Riders;

// What follows a finished stroke and a finished letter: praise, stars, the record, and the letter's dance.
class LetterCelebration : public Component {
 public:
  // The letter has danced three times and nothing has been pressed.
  Event<> waitedLongEnough;
  int idlTime = 0;  // Seconds for which letters have rested between their dances since the last Next.

  static void Describe(Schema& schema);

  void LineCompleteProcess(const std::string& letter, int stroke, int strokeCount);
  // Goes on until it is stopped. `offersNext` brings in the Next and Retry buttons.
  Routine LetterComplete(std::string letter, LetterPhrase phrase, bool offersNext);
  void stopanimation();

 private:
  Routine ManageLetterDance(std::string letter, LetterPhrase phrase);

  Ref<LetterBoard> board;
  Ref<Riders> riders;
  Ref<AudioSource> thisSource;
  Template stars;
  AudioClip clip_rotate, clip_completeStar;
  int rndm = 0;
};

}  // namespace tovin
