#pragma once

#include "home/onboarding/speech_pages.h"

namespace tovin {

// The makers' story told aloud by the cast, on two pages that turn by themselves.
class Ourstory_Speech : public SpeechPages {
 public:
  static inline Ref<Ourstory_Speech> Instance;

  void OnValueChanged_Scroll(Vec2 position) override;

 private:
  void OnCreate() override;
};

}  // namespace tovin
