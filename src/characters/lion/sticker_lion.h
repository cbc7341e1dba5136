#pragma once

#include "characters/character.h"

namespace tovin {

// The lion beside the sticker and stamp boards ("Animation/LionSticker"). The board runs his routines.
class StickerLion : public Character {
 public:
  enum class State { Sticker, Normal, Complete };

  static inline Ref<StickerLion> instance;

  State StickerAnimStateGamePlay = State::Sticker;
  bool userInteractsWithSticker = false;  // The child is holding a sticker.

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
