#pragma once

#include "home/onboarding/speech_pages.h"

namespace tovin {

// The speeches of the friends on the onboarding's second page.
class OnboardingSpeech : public SpeechPages {
 public:
  static inline Ref<OnboardingSpeech> Instance;

  void OnValueChanged_Scroll(Vec2 position) override;

 private:
  void OnCreate() override;
};

}  // namespace tovin
