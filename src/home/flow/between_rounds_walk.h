#pragma once

#include "app/settings/session.h"
#include "engine/audio/audio_clip.h"
#include "home/flow/game_table.h"

namespace tovin {

// The walk between two rounds. It hides the game at Session::Location, lets the scenery drift past the
// lion, and slides in a reward screen or the game again. It then stays as their backdrop until the next one
// comes.
class BetweenRoundsWalk : public Component {
 public:
  static void Describe(Schema& schema);

  // Creates "GamePlayBG" in the main canvas, in place of any that is there. It begins on its first frame.
  static Ref<Object> Spawn();
  // None before a game's first round change.
  static Ref<Object> Current();
  // For a game that is showing its own lion again.
  static void HideLion();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  void PlaceLion();
  Routine startAllRoutines();
  Routine DriftScenery();
  Routine NextScreen();
  Routine BringReward();
  Routine BringGameBack();
  const RoundChange& Change() const { return *game_.entry->rounds; }

  // For animations to call.
  Routine RoundJumpAudio();
  Routine SpringJumpAudio();
  void SketAudio();
  void ChangeScreen();
  void stopAllRoutines();
  void startAnim();
  void OnLandMove(float x);

  bool isTest = false;  // Shows the scenery only.
  AudioClip clip_Rotate1, clip_Rotate2, clip_Rotate3, clip_Skate, clip_Spring1, clip_Spring2, clip_Spring3;
  RunningGame game_;
  Ref<Object> waitingReward_;
};

}  // namespace tovin
