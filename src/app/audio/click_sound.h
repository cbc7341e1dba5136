#pragma once

#include "engine/scene/component.h"

namespace tovin {

class AudioSource;

// The click that answers a press, played from the main scene.
class ClickSound : public Component {
 public:
  static void Describe(Schema& schema);

  // If sound is on.
  static void Play();
  // Even with sound off, for the few presses that must always be heard.
  static void PlayForced();

 private:
  static Ref<ClickSound> Instance();

  static inline Ref<ClickSound> _instance;
  Ref<AudioSource> source_;
};

}  // namespace tovin
