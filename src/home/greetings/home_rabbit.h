#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tovin {

class Skeleton;

// Pella, who greets the child by rolling across the home screen on her skateboard.
class MainScreenRabbit : public Component {
 public:
  static inline Ref<MainScreenRabbit> instance;

  static void Describe(Schema& schema);
  Routine RabbitSayHiOnSkateBoard(float delay);

 private:
  void OnCreate() override;
  void OnCompleted(const std::string& animation);
  void OnCue(const std::string& event, const std::string& animation);
  void OnCrossed();

  Ref<Skeleton> RabbitSkeletonAnimation;
  AudioClip Rabbit_Hi;
  bool SayHi = false;
  int Sketboard_KickCount = 0;
};

}  // namespace tovin
