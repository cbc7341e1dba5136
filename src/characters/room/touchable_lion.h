#pragma once

#include <string>
#include <vector>

#include "characters/lion/sound_cue.h"
#include "engine/scene/component.h"

namespace tovin {

class AudioSource;
class Skeleton;
struct PointerEvent;

// Makes the play room's lion answer touches on his "Ray_" areas. See the template "Lion/TouchableLion".
class TouchableLion : public Component {
 public:
  Ref<Skeleton> lionSkeleton;

  static void Describe(Schema& schema);

  void OnPointerDown(const PointerEvent& event);
  void CallAnimationClip(const std::string& area);

 private:
  Ref<AudioSource> voice_;
  std::vector<SoundCue> voices_;  // By reaction.
  std::vector<std::string> lstPlayedAnim;
};

}  // namespace tovin
