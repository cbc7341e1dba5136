#pragma once

#include "home/onboarding/speech_pages.h"

namespace tovin {

// The makers' story told aloud by the cast, on two pages that turn by themselves.
class StorySpeechPage : public SpeechPages {
 public:
  static inline Ref<StorySpeechPage> Instance;

  void OnValueChanged_Scroll(Vec2 position) override;

 private:
  void OnCreate() override;
};

}  // namespace tovin
