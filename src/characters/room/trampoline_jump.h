#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tovin {

class AudioSource;
class Skeleton;

// Borrows the host's lion for 9 s, bounces him leftwards over a row of trampolines, and then hides its
// object.
class TrampolineJump : public Component {
 public:
  static void Describe(Schema& schema);

  void InitLionAndTrampolineAnim();
  void ResetTrampolineAnimation();

 private:
  void OnDeactivate() override;
  void PlaceLion();
  Routine StartMoveAnimation();
  void OnLionEvent(const std::string& event, const std::string& animation);
  void OnAnimComplete() { Self().SetActive(false); }
  void Play(const AudioClip& clip);

  std::vector<Ref<Skeleton>> trampolines_;  // From right to left.
  Ref<AudioSource> _audio_src;
  AudioClip audio_clip_bg;
  std::vector<AudioClip> _trampolineJump;
  std::vector<AudioClip> _tovinJump;
  Ref<Skeleton> lion_;
};

}  // namespace tovin
