#pragma once

#include "characters/character.h"

namespace tovin {

// The lion beside the sticker and stamp boards ("Animation/LionSticker"). The board runs his routines.
class LionSticker : public Character {
 public:
  enum class State { Sticker, Normal, Complete };

  static inline Ref<LionSticker> instance;

  State StickerAnimStateGamePlay = State::Sticker;
  bool userIntractSticker = false;  // The child is holding a sticker.

  static void Describe(Schema& schema);

  // Shows the letters, then idles.
  Routine StickerScreen();
  // Claps, then dances.
  Routine StickeCollect();

 private:
  void OnCreate() override;
  void OnAnimationEnd(const std::string& finished) override;
  void FollowIdle(const std::string& finished);
  void ResolutionUpdate();

  int idlecount = 0;
  AudioClip Clip_clap;
};

}  // namespace tovin
