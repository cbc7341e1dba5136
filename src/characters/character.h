#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tovin {

class AudioSource;
class Skeleton;

// Base of whatever drives one of the friends: it plays animations one at a time, is told when each ends so
// that it can choose the next, and makes sounds that obey the sound switch.
class Character : public Component {
 public:
  // Unless the template names others: the skeleton on this object or below it, and this object's source.
  Ref<Skeleton> skeleton;
  Ref<AudioSource> voice;

  static void Describe(Schema& schema);

  void PlayOnce(std::string_view animation);
  // Whether the current animation, finished or not, has that in its name.
  bool IsPlaying(std::string_view animation) const;
  // The sound switch is tested at the start only.
  Routine PlayClip(AudioClip clip, float delay);

 protected:
  // A subclass's OnCreate calls this one.
  void OnCreate() override;
  virtual void OnAnimationEnd(const std::string& /*finished*/) {}
  virtual void OnAnimationEvent(const std::string& /*event*/) {}

  // Runs PlayClip on this component.
  void Sound(const AudioClip& clip, float delay = 0);
  // Follows the lion's dance pose, or a round of his dance, with another round. False after anything else.
  bool KeepDancing(std::string_view finished);

  // The first live one wins.
  template <class T>
  void RegisterAs(Ref<T>& instance) {
    if (!instance) instance = static_cast<T*>(this);
  }
};

}  // namespace tovin
