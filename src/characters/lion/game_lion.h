#pragma once

#include "characters/lion/corner_lion.h"
#include "engine/core/event.h"

namespace tovin {

// The lion beside a game ("Animation/LionNew"): he reacts to the child, and encourages one who sits idle.
// A game runs his routines on itself:   Start(GameLion::instance->Clapping());
class GameLion : public CornerLion {
 public:
  // Decides what follows a finished animation.
  enum class State { Normal, MatchLetter, TouchComplete, Tracing, MatchComplete, Complete, Sticker };

  static inline Ref<GameLion> instance;

  // What he needs of the games, which subscribe for as long as they live.
  // Tracing ("GamePlay" is the top screen): say the letter's sound again.
  static Event<>& LetterSoundDue();
  // Capitals, small letters and objects: give the instruction, with his animation for it.
  static Event<>& InstructionDue();
  // Balloon pop: he could not laugh at that wrong pop, so ask again at the next.
  static Event<>& WrongBlastMissed();
  // Recognise letters: while anyone listens, his dance ends with a dive into the pond.
  static Event<>& Dives();

  State AnimationStateGamePlay = State::Normal;
  bool userInteracted = false;     // The child has touched something in this round.
  bool TovinIntroRunning = false;  // The balloon game's own introduction.
  bool isTovinOutSide = false;

  static void Describe(Schema& schema);

  // Beginning a round, and coming to rest.
  Routine EnterAnimation();
  Routine ShowingAlphabets();
  Routine ShowingAlphabets_ISpyMode();
  Routine InitialAnimation_UpperLower();
  Routine TovinEntry_UpperLower();
  Routine Idle_UpperLower();
  Routine Idle();
  Routine StopDance() { return Idle(); }

  // Short reactions. Clapping, HappyJumping and MatchWhistle do not interrupt one another.
  Routine WrongClick();
  Routine Clapping();
  Routine HappyJumping();
  Routine MatchWhistle();
  // These two clap and do a dance step by turns.
  Routine LineComplete();
  Routine Tracing();

  // Celebrations. All but the last lead into a dance that goes on until he is asked for something else.
  Routine playWhistle();
  Routine MatchWhistleUpperLower();
  Routine MatchComplete();
  Routine TouchHappyJumping();
  Routine OnCompleteAnimation();
  Routine Jumping();
  Routine MatchCompleteUpperLower();

  void PlayAnimationForRecogniseLettersMode(std::string name, float delay);

  void SideStepIn(bool unused = false);
  void SideStepOut();
  Routine ExitFromScreen();

  // In the balloon game he waits outside and leans in to react, once setSideEntryFlag has allowed it.
  void setSideEntryFlag() { isAnimStart = false; }
  void setSideEntryFlagDisable() { isAnimStart = true; }
  Routine showEntry_Pointing();
  Routine showProperBalloonBlastAnim();
  Routine showWrongBalloonBlastAnim();

 private:
  void OnCreate() override;
  void OnAnimationEnd(const std::string& finished) override;

  void BackToNormal();
  void Clap();
  void Whistle();
  Routine Jump(State state);
  Routine PlayAfter(float delay, std::string animation);
  Routine WhistleAfterPause(State state);

  void FollowNormally(const std::string& finished);
  void FollowIdle(const std::string& finished);
  void FollowCelebration(const std::string& finished);
  void FollowOnStickerBoard(const std::string& finished);
  void EndDance();
  void BeginDance();
  Routine IdleAfterPause();
  Routine LionMotivation();

  void LeanIn();
  Routine LeanOutLater();
  Routine resetPos();

  int idleCount = 0;
  int animationCount = 0;
  int tracingcount = 0;
  int tracingwordCount = 0;
  int LionMotivationCount = 0;
  bool isAnimStart = true;
  bool isCallFromStatusUpdate = false;
  float lionNotchScale = 0.27f;
  AudioClip clip_jump, clip_No, clip_Whistle, clip_clap, Tovin_Laugh;
};

}  // namespace tovin
