#pragma once

#include <string>

#include "characters/lion/lion_state.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tovin {

class AudioSource;
class Skeleton;

// Drives the host's lion: his idling, the sounds that his animations call for, and his shows.
class ManageTovinParent : public Component {
 public:
  // Exists once the host has created the lion.
  static inline Ref<ManageTovinParent> Instance;
  // The lion, lent for BalloonPop, has begun "Intro/Tv_Woow_Pop_Bubble". It bursts 4.9 s later.
  static inline Event<>& OnBubbleStarted = PerRun<Event<>>();

  _TovinState _currentTovinState = _TovinState::None;
  int TovinIdleAnimCounter = 0;
  Ref<AudioSource> src_audio;
  Ref<Object> BalloonPop;  // Where his bubble bursts.

  static void Describe(Schema& schema);

  // Silences him and ends whatever he was used for.
  void EndUse();

 private:
  void OnCreate() override;
};

}  // namespace tovin
