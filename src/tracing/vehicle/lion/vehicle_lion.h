#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "characters/character.h"
#include "tracing/vehicle/themes.h"

namespace tovin {

class LetterSpeech;

// The lion of the vehicle screen. He rises for each letter, says what is to be made, cheers each stroke and
// plays the vehicle as it sets off.
class VehicleLion : public Character {
 public:
  // A clip, and the animation or animation event that it goes with.
  struct Line {
    std::string name;
    AudioClip clip;

    static void Describe(Schema& schema);
  };

  static void Describe(Schema& schema);

  void PrepareLetter(std::string_view loadName, TraceTheme theme);
  Routine ComeInIfOutside();
  // His opening words; once a letter.
  void OpenLetter();
  void SetTovinWinningAnimation();
  void PlayTovinSpecialAnimation();
  // Breaks off whatever he is doing or about to say, and idles.
  void Settle();
  // Likewise, but goes down.
  void SettovinOnNextButtonClick();

 private:
  void OnCreate() override;
  void OnAnimationEnd(const std::string& finished) override;
  void OnAnimationEvent(const std::string& event) override;
  std::string_view GetStartAnimName() const;
  std::string_view NextRideAnimation();
  void ContinueIdling(std::string_view finished);

  Ref<LetterSpeech> speech_;
  std::vector<Line> openings_;
  std::vector<Line> _winningAnimations;
  std::vector<Line> rides_;

  TraceTheme theme_ = TraceTheme::Road;
  bool _isTovinOutSide = true;
  bool _isFirstStepOftracing = true;
  bool _isPlayingTovinSpecialAnimation = false;
  int _tovinIdleCounter = 0;
  int carSpecilAnimCount = 0;
};

}  // namespace tovin
