#pragma once

#include "garden/characters/character_drag_control.h"

namespace tovin {

// The rabbit of the garden, the lion's twin. She waits at the garden's start looking right, answers the
// lion's greeting, and only then can be picked up.
class PellaDragControl : public CharacterDragControl {
 public:
  // The first rabbit made.
  static inline Ref<PellaDragControl> Instance;
  // Set by the toys while she plays on one.
  static inline bool& isPellaPerformingActivity = PerRun(false);
  // No arrow points at her.
  static inline bool& isPellaInScreen = PerRun(true);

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
  bool& PerformingFlag() const override { return isPellaPerformingActivity; }
  Ref<AudioSource> VoiceSource() const override;
  bool& InScreenFlag() const override { return isPellaInScreen; }
  void BeginIntro() override { PellaIntroIntoGarden(); }
  bool OnIntroCompleted(const std::string& completed) override;

 private:
  bool introPlaced_ = false;
};

}  // namespace tovin
