#pragma once

#include "engine/audio/audio_clip.h"
#include "profiles/stored/stored_value.h"
#include "rewards/reward_screen.h"

namespace tovin {

class DancingGuest;
class PartyBalloons;
class WavingGuest;

// The good-job party: praise, nine balloons to pop and four friends to tap. It breaks up after the eighth
// pop, when the child loses interest, or at the Next button.
class GoodJob : public RewardScreen {
 public:
  static constexpr DeviceValue<int> kHandTapped{"IsShownHandAnimation_Goodjob", 0,
                                                "1 once a guest of the party was tapped."};
  static void Describe(Schema& schema);

  void PopBalloon(Ref<Object> balloon);
  void TovinClick();
  void PellaClick();
  void QuindleClick();
  void SorraClick();
  void OnCloseButtonPressed();

 private:
  void OnFirstFrame() override;
  void OnDeactivate() override;
  Routine Show() override { return StartAnimation(); }

  Routine StartAnimation();
  bool AcceptCharacterTap();
  void RestartTimeout();
  Routine OnAutoNextButton(bool skipTimer);

  Ref<Object> Ribbon;
  Ref<PartyBalloons> BalloonPanel;
  Ref<DancingGuest> Pella;
  Ref<WavingGuest> Quindle, Sorra;
  AudioClip tovin_1, tovin_2, shoutAudio, Ribbon_Entry;

  int pops_ = 0;
  int tovinCOunter = 0;
  bool fromAutoNext = false;
  bool playsMusic_ = false;
};

}  // namespace tovin
