#pragma once

#include "garden/characters/character_drag_control.h"

namespace tovin {

// The rabbit of the garden, the lion's twin. She waits at the garden's start looking right, answers the
// lion's greeting, and only then can be picked up.
class PellaDragControl : public CharacterDragControl {
 public:
  // The first rabbit made.
  static inline Ref<PellaDragControl> Instance;
  // She plays on a toy: the toy says so as its routine starts and ends.
  static bool PlaysOnAToy() { return playsOnAToy_; }
  static void SetPlaysOnAToy(bool plays) { playsOnAToy_ = plays; }
  // No arrow points at her. Her arrows set it as she leaves the view and comes back.
  static bool InView() { return inView_; }
  static void SetInView(bool inView) { inView_ = inView; }

  PellaDragControl();
  static void Describe(Schema& schema);

  // Plays once on her skeleton, interrupting what runs.
  void PlayPellaAnimation(std::string_view animationName);
  void BalloonCompleteAnimation();
  // Only sets the preference: the hint itself is the lion's.
  void KIllIntroHandHelp();
  void PellaIntroIntoGarden();
  // Her entrance has been set up, so that the lion's cue is not cleared by it.
  bool IntroReady() const { return introPlaced_; }

 protected:
  void OnCreate() override;
  bool& PerformingFlag() const override { return playsOnAToy_; }
  Ref<AudioSource> VoiceSource() const override;
  bool& InScreenFlag() const override { return inView_; }
  void BeginIntro() override { PellaIntroIntoGarden(); }
  bool OnIntroCompleted(const std::string& completed) override;

 private:
  static inline bool& playsOnAToy_ = PerRun(false);
  static inline bool& inView_ = PerRun(true);

  bool introPlaced_ = false;
};

}  // namespace tovin
