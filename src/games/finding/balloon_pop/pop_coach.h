#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tovin {

class GameLion;

// The lion's part in a pass, and all that is said in it: he names the letter, steps out of the way, and leans
// back in to cheer or to encourage.
class PopCoach : public Component {
 public:
  // A pass opens: he shows the letter and names it.
  void PlayLetter(Ref<GameLion> lion, AudioClip letter);
  // "Touch the letter", and the letter again.
  Routine SayingHI(AudioClip clip_Title, float delay);
  Routine moveLionOutside();

  void RightBalloonPop();
  void WrongBalloonPop();
  // A balloon with the wanted letter got away.
  void idleCheck();
  void ForgetMisses() { idleTime = 0; }

 private:
  void OnCreate() override;
  Routine NameLetter();
  Routine PlayLetterSoundOnTap();
  Routine showMotivationAnimation();

  Ref<GameLion> lion_;
  AudioClip clip_LetterPhonic;
  bool isIntroLetterCompleted = false;
  bool hasSmiledAtMistake_ = false;
  int CurrentBlastCount = 0;
  int idleTime = 0;
  int showIntroCount = 0;
  int LionMotivation = 0;
};

}  // namespace tovin
