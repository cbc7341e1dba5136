#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tovin {

// The dial in the top left corner. It shows the wanted letter, and its rim fills as popped letters arrive.
class CornerGauge : public Component {
 public:
  static void Describe(Schema& schema);

  // Empty, with its letter still hidden.
  void Prepare(const std::string& letter);
  // It slides in, and the big letter flies into it and becomes its own.
  Routine moveObjectToCorner(Ref<Object> numberContainer);
  // One more letter has arrived, which makes `share` of those needed.
  void Collect(float share);
  // A flyer's picture has arrived.
  void TurnOnParticle();
  // Its letter leaves for the end board.
  void GiveUpLetter();
  void hideCornerProgress();
  // With a notch more of the dial shows, so that the letter stays clear of it.
  void OrientationBasedCalculations();

  // Popped letters become its children and fly to its origin.
  Object& Flights() const { return Self().At("Flights"); }
  // Pops away those that are still on their way.
  void ClearFlights();
  // Where its letter is, in the world, once it has slid in.
  Vec2 CornerObjPos() const;

 private:
  void OnCreate() override { OrientationBasedCalculations(); }
  void fillProgressBarUpdate();
  void fillCompleteParticleShow();
  void Sparkle(const char* effect);
  Object& cornerLetterTxt() const { return Self().At("Dial/LetterTxt"); }

  AudioClip objectMoveCorner, allCollectSound, lastObjectCollectedSound, AddinBarAudio;

  Vec2 CornerCircleMovePos;
  float fullFill_ = 0;
  float share_ = 0;
  bool isIn_ = false;
};

}  // namespace tovin
