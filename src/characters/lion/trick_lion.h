#pragma once

#include <initializer_list>
#include <vector>

#include "characters/character.h"

namespace tovin {

// A lion's party tricks, for templates to call from their controls and animation events. Each plays the
// animation "Trick/<trigger>" and its sounds; the sound switch is tested as each falls due.
class TrickLion : public Character {
 public:
  static void Describe(Schema& schema);

  void Clap();
  void Jump() { Perform("jump", clip_jump); }
  void Pointing() { Perform("pointing", clip_Pointing); }
  void Telling_NO() { Perform("telling_no", clip_No); }

 protected:
  void Perform(std::string_view trigger, const AudioClip& clip = {});
  // Waits `gap` before each clip.
  void SoundInTurn(float gap, std::initializer_list<AudioClip> clips);
  void SpringSounds();

  AudioClip clip_jump, clip_Rotate1, clip_Rotate2, clip_Rotate3, clip_Skate, clip_Spring1, clip_Spring2,
      clip_Pointing, clip_Clap, clip_Flute, clip_No, clip_Hi;

 private:
  Routine PlayInTurn(float gap, std::vector<AudioClip> clips);
};

// The tricks of a lion with no props of his own.
class TrickLionWithoutProps : public TrickLion {
 public:
  static void Describe(Schema& schema);

  void Dance() { Perform("dance_start"); }
  void Flute();
  void RoundJump();
  void Skating() { Perform("skate_start", clip_Skate); }
  void Spring();
  void Train_HI() { Perform("train_hi", clip_Hi); }
  void Train_Whistle() { Perform("train_whistle"); }
};

// The tricks of the game lion, who has the children "flute" and "spring".
class TrickLionWithProps : public TrickLion {
 public:
  static void Describe(Schema& schema);

  void Dance() { Perform("dance"); }
  Routine Flute();
  void RoundJump();
  void Skating() { Perform("sket", clip_Skate); }
  void Spring();
  void Train_HI() { Perform("hand_wave", clip_Hi); }
  void Train_Whistle();
  void PlayStickerAudio(int id) { Sound(id == 1 ? clip_jump : clip_Pointing); }

 private:
  Routine PlayFluteSound();

  AudioClip clip_Whistle;
};

}  // namespace tovin
