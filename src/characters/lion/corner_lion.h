#pragma once

#include "characters/character.h"

namespace tovin {

// A lion who stands in the left corner of a screen, steps in and out of it, and can run on the spot.
class CornerLion : public Character {
 public:
  static void Describe(Schema& schema);

 protected:
  void OnActivate() override { TakeStandardScale(); }
  void TakeStandardScale();
  void StepIn();
  void StepOut();
  void RunAndSkid();

 private:
  AudioClip Lion_in, Lion_out, Clip_Run1, Clip_Run2, Clip_SkidRun;
};

}  // namespace tovin
