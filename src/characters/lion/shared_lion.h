#pragma once

#include <string>
#include <vector>

#include "characters/character.h"
#include "characters/lion/lion_state.h"
#include "characters/lion/sound_cue.h"
#include "engine/core/event.h"

namespace tovin {

class LionShows;

// Drives the host's lion: his idling, the sounds that his animations call for, and his shows.
class SharedLion : public Character {
 public:
  // Exists once the host has created the lion.
  static inline Ref<SharedLion> Instance;
  // The lion, lent for BalloonPop, has begun "Intro/Tv_Woow_Pop_Bubble". It bursts 4.9 s later.
  static Event<>& BubbleStarted();

  SharedLionUse currentUse = SharedLionUse::None;
  int TovinIdleAnimCounter = 0;
  Ref<AudioSource> src_audio;
  Ref<Object> BalloonPop;  // Where his bubble bursts.

  static void Describe(Schema& schema);

  // Each plays one show on RewardRotation's CurrentGameScreen and then ends that screen. Start it there.
  Routine StartJumpAnimation();
  Routine StartPickabooAnimation();
  Routine StartBalloonReleaseAnimation();
  Routine StartBrushAnimation();

  using Character::Sound;
  // Silences him and ends whatever he was used for.
  void EndUse();

 private:
  void OnCreate() override;
  void OnAnimationStarted(const std::string& animation);
  void OnAnimationEvent(const std::string& event) override;
  void OnAnimationEnd(const std::string& animation) override;
  void ContinueIdling();
  void ContinueIdlingInRoom();

  std::vector<SoundCue> cues_;
  AudioClip letsjump, balloonPop, Touch_Hi_iam_Tovin, Touch_Hi;
  Ref<LionShows> shows_;
};

}  // namespace tovin
