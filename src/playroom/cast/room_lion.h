#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "playroom/cast/room_lines.h"

namespace tovin {

class AudioSource;
class Skeleton;
struct LionReaction;

// The lion who lives in the play rooms: his skeleton and voice, the gate that every room button asks, and
// the two blockers. When one of his animations ends he goes back to his idle by the rules of lion_chain.h,
// which also make him greet the child now and then while he stands idle at home. His animation events play
// the instruments' sounds and his laughs.
class RoomLion : public Component {
 public:
  static inline Ref<RoomLion> Instance;

  Ref<Skeleton> lionSkeleton;
  Ref<Object> BlockImage;     // Over the lion's room while he acts or walks.
  Ref<Object> BigBlockImage;  // Over everything while the monkey makes him laugh.
  AudioClip _TrumpetSound, _TrumpetSound_2, _SexophoneSound, _FluteSound, _Front_BugalSound_1,
      _Front_BugalSound_2;
  // Which bugle the "Bugle_1" event plays; set in the template only.
  bool _FrontBugalSound1Play = false;
  bool ButtonsClickable = true;
  int TovinIdleAnimCounter = 0;
  RoomLine Touch_Hi_iam_Tovin, Touch_Hi, DoYouRemember, IamTovin;
  AudioClip Tv_N_Tease;
  Ref<AudioSource> audioSource;
  // The name routine has played once on this screen.
  bool IsIdealAnimationCompete = false;
  Ref<Object> Radio;
  AudioClip Laugh_bestfrd, Laugh_always;
  bool IStovinIDleCorutineISRunning = false;

  static void Describe(Schema& schema);

  // Plays at once, whatever the delay.
  void PlayClip(const AudioClip& CurrentClip, float Delay, bool isPlayOneShot);
  // He asks whether the child remembers his name, and spells it.
  Routine SetIDleAnimation();
  // Stops the name routine and his voice, before the hub gives him something else to do.
  void CheckCoruotineIsRunning();
  static void ClearTrack(Ref<Skeleton> skeletonGraphic);

  void TovinCompleteCallBacks(const std::string& completed);
  void TovinEventCallBacks(const std::string& event, const std::string& animation);

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void Apply(const LionReaction& reaction);
  void Say(const RoomLine& line);
};

}  // namespace tovin
