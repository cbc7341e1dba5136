#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"

namespace tovin {

// The good-job party's nine balloons. Five have a friend's face and whizz away when tapped; four just burst.
class PartyBalloons : public Component {
 public:
  Event<Ref<Object>> onTapped;

  static void Describe(Schema& schema);

  const std::vector<Ref<Object>>& Balloons() const { return balloons_; }
  // They rise one by one, and can be popped once all are up.
  Routine MoveBalloonTop();
  // False if it is not up yet, or has gone already.
  bool Pop(Object& balloon);

 private:
  void OnCreate() override;
  void Release(Object& balloon);
  void Burst(Object& balloon);
  void OnAnimationEventFire(const std::string& name);
  void PlayClip(const AudioClip& clip);

  Template CloneBalloon, balloonParticles, balloonParticles_Char, balloonParticles_Char_End;
  std::vector<Sprite> lstBalloonImages, lstCharacterImages;
  std::vector<AudioClip> lstBalloonSpawn;
  AudioClip balloonpop, balloonpopChar, BalloonReleaseSound;

  std::vector<Ref<Object>> balloons_;
  std::vector<Ref<Object>> lstReleaseSequence;  // Those in flight, oldest first.
};

}  // namespace tovin
