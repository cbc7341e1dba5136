#pragma once

#include <string>

#include "characters/lion/lion_state.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"

namespace tovin {

class Skeleton;

// The scripts of the lion's four shows, for SharedLion on the same object.
class LionShows : public Component {
 public:
  static void Describe(Schema& schema);

  Routine Jump();
  Routine Peekaboo();
  Routine ReleaseBalloon();
  Routine BrushTeeth();
  // Drops what a show that was cut short has left running or in his paw.
  void Reset();

 private:
  void OnCreate() override;
  void OnAnimationEvent(const std::string& event, const std::string& animation);

  Routine ClearTheStage(float lockSeconds, float waitSeconds);
  void TakeTheStage(SharedLionUse state, float groundLine, float scale);
  Routine Rise(float x);
  Routine Perform(std::string animation);
  Routine SinkAndFinish(float delay = 0);
  void Finish();

  Routine TovinLeftRightMove();
  void CountToThree(bool english);
  void LetBalloonGo();

  Template Balloon;
  Ref<Object> BalloonwithHand;
  AudioClip letshavesomeFun, jump, jumpLocalize, Big_Ball_1, Big_Ball_2;
  AudioClip peekaboo_In, pickaboo, Tummy1;
  AudioClip count123, releaseBalloonlaugh, BalloonReleaseSound;
  AudioClip brush, teethdisplay;

  Ref<Skeleton> lion_;
  int jumpSoundCounter = 1;
  int jumpCounter = 0;
  int balloonPath = 0;
};

}  // namespace tovin
