/*
 * Runs the lion's behaviour from two signals of his skeleton. When an animation ends,
 * TovinCompleteCallBacks takes a snapshot of the counter and flags, asks LionAfter what follows
 * and has Apply carry it out; what Apply plays ends in turn and keeps the chain going. Cues inside
 * an animation go to TovinEventCallBacks, which only plays sounds. The name routine is the
 * exception to the chain: it times its two lines itself and holds ButtonsClickable false while
 * they play.
 */
#include "playroom/cast/room_lion.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "playroom/cast/lion_chain.h"
#include "playroom/friends/friends_room.h"
#include "playroom/hub/tovin_room_animations.h"

namespace tovin {

TOVIN_COMPONENT(RoomLion);
// The name in the rooms' pack as devices keep it.
TOVIN_COMPONENT_FORMERLY(RoomLion, TovinRoomCharacterAnimations);

// The quoted names are the templates' own spellings and differ from some members, as
// "TovinCCSkelton" does from lionSkeleton, so renaming a member must leave them as they are.
void RoomLion::Describe(Schema& schema) {
  using Lion = RoomLion;
  schema.Field("TovinCCSkelton", &Lion::lionSkeleton)
      .Field("BlockImage", &Lion::BlockImage)
      .Field("BigBlockImage", &Lion::BigBlockImage)
      .Field("_TrumpetSound", &Lion::_TrumpetSound)
      .Field("_TrumpetSound_2", &Lion::_TrumpetSound_2)
      .Field("_SexophoneSound", &Lion::_SexophoneSound)
      .Field("_FluteSound", &Lion::_FluteSound)
      .Field("_Front_BugalSound_1", &Lion::_Front_BugalSound_1)
      .Field("_Front_BugalSound_2", &Lion::_Front_BugalSound_2)
      .Field("_FrontBugalSound1Play", &Lion::_FrontBugalSound1Play)
      .Field("Touch_Hi_iam_Tovin", &Lion::Touch_Hi_iam_Tovin)
      .Field("Touch_Hi", &Lion::Touch_Hi)
      .Field("DoyouRemeber", &Lion::DoYouRemember)
      .Field("IamTovin", &Lion::IamTovin)
      .Field("Tv_N_Tease", &Lion::Tv_N_Tease)
      .Field("audioSource", &Lion::audioSource)
      .Field("Radio", &Lion::Radio)
      .Field("Laugh_bestfrd", &Lion::Laugh_bestfrd)
      .Field("Laugh_always", &Lion::Laugh_always);
}

void RoomLion::OnCreate() {
  if (!Instance) Instance = this;
}

// Both handlers are added under `this`, the key by which OnDeactivate removes them again.
void RoomLion::OnActivate() {
  lionSkeleton->completed.Add(this, &RoomLion::TovinCompleteCallBacks);
  lionSkeleton->cued.Add(this, &RoomLion::TovinEventCallBacks);
}

void RoomLion::OnDeactivate() {
  if (!lionSkeleton) return;
  lionSkeleton->completed.Remove(this);
  lionSkeleton->cued.Remove(this);
}

// This first idle sets the chain off: its end is the first one that LionAfter answers.
void RoomLion::OnFirstFrame() { lionSkeleton->Play(lion_chain::kIdle); }

void RoomLion::PlayClip(const AudioClip& CurrentClip, float /*Delay*/, bool isPlayOneShot) {
  if (!CurrentClip) return;
  if (isPlayOneShot) {
    audioSource->PlayOneShot(CurrentClip);
  } else {
    Log("Current Clips not null");
    audioSource->Play(CurrentClip);
  }
}

void RoomLion::Say(const RoomLine& line) { PlayClip(line.Clip(), 0, false); }

Routine RoomLion::SetIDleAnimation() {
  IStovinIDleCorutineISRunning = true;
  ButtonsClickable = false;
  // Apply starts this routine and then plays the idle in the same call. Waiting a frame puts the
  // question after that idle, which would otherwise clear it.
  co_await NextFrame();
  lionSkeleton->Play(lion_chain::kAskName);
  Say(DoYouRemember);
  // Duration is that of the animation now playing, so it has to be read after Play.
  co_await Seconds(lionSkeleton->Duration());
  lionSkeleton->Play(lion_chain::kSpellName);
  Say(IamTovin);
  co_await Seconds(lionSkeleton->Duration());
  ButtonsClickable = true;
  IStovinIDleCorutineISRunning = false;
}

void RoomLion::CheckCoruotineIsRunning() {
  if (IStovinIDleCorutineISRunning) {
    // A stopped routine never reaches its own last line, so the flag is cleared here.
    IStovinIDleCorutineISRunning = false;
    Stop(&RoomLion::SetIDleAnimation);
  }
  // Outside the test above, because he may also be speaking a greeting that the routine did not
  // start.
  if (audioSource->IsPlaying()) audioSource->Stop();
}

void RoomLion::ClearTrack(Ref<Skeleton> skeletonGraphic) {
  Log("Clearing the track");
  if (skeletonGraphic) skeletonGraphic->SetToSetupPose();
}

void RoomLion::TovinCompleteCallBacks(const std::string& completed) {
  const LionSituation situation{.inHub = TovinRoomAnimations::LionsRoom() == PresentRoom::TovinRoom,
                                .buttonsClickable = ButtonsClickable,
                                .idleCounter = TovinIdleAnimCounter,
                                .nameRoutineDone = IsIdealAnimationCompete};
  // LionAfter sees only the copied values and changes nothing here; all effects wait for Apply.
  const LionReaction reaction = LionAfter(completed, situation);
  if (reaction.logAsError) {
    LogError("{}", reaction.logLine);
  } else if (!reaction.logLine.empty()) {
    Log("{}", reaction.logLine);
  }
  Apply(reaction);
}

// The order matters. The name routine starts before the idle plays, a spoken line starts after its
// animation, and counterAfter is stored last, over counterBefore: when the hub's round ends the
// counter goes to 0 and then to 1.
void RoomLion::Apply(const LionReaction& reaction) {
  if (reaction.counterBefore) TovinIdleAnimCounter = *reaction.counterBefore;
  if (reaction.restoreScale) Self().scale = {1, 1};
  if (reaction.hideBigBlock && BigBlockImage) BigBlockImage->SetActive(false);
  if (reaction.hideRadio && Radio) Radio->SetActive(false);
  if (reaction.hideBlock && BlockImage) BlockImage->SetActive(false);
  if (reaction.endFriendsDance) FriendsRoom::MarkDanceOver();
  if (reaction.startNameRoutine) {
    Start(&RoomLion::SetIDleAnimation);
    // Set at the start and not at the end, so a routine that is cut short still counts as done and
    // is not started again by the chain.
    IsIdealAnimationCompete = true;
  }
  if (!reaction.play.empty()) {
    if (reaction.clearTracks) {
      lionSkeleton->ClearAndPlay(reaction.play, reaction.loop);
    } else {
      lionSkeleton->Play(reaction.play, reaction.loop);
    }
  }
  if (reaction.line == LionLine::HiImTovin) Say(Touch_Hi_iam_Tovin);
  if (reaction.line == LionLine::Hi) Say(Touch_Hi);
  if (reaction.freeButtons) ButtonsClickable = true;
  if (reaction.counterAfter) TovinIdleAnimCounter = *reaction.counterAfter;
}

void RoomLion::TovinEventCallBacks(const std::string& event, const std::string& animation) {
  if (animation == "Room_Game/Friends/Tv_N_They are my best friends, just_L") {
    if (event == "RoomGame/Friends/Laugh_bestfrd") PlayClip(Laugh_bestfrd, 0, true);
    // Returns whatever the cue was, so no cue of this animation reaches the instruments below. The
    // next block does the same; the tease returns only on its own cue.
    return;
  }
  if (animation == "Room_Game/Friends/Tv_N_This is Quindle Hes always") {
    if (event == "RoomGame/Friends/Laugh_always") PlayClip(Laugh_always, 0, true);
    return;
  }
  if (animation == "N2/Tv_N_Tease_01" && event == "N2/Tv_N_Tease") return PlayClip(Tv_N_Tease, 0, true);
  // The instruments replace what the source is playing, while the laughs and the tease above sound
  // over it, so his speech goes on.
  if (event == "Flute") return PlayClip(_FluteSound, 0, false);
  if (event == "Bugle_1")
    return PlayClip(_FrontBugalSound1Play ? _Front_BugalSound_1 : _Front_BugalSound_2, 0, false);
  if (event == "Sax") return PlayClip(_SexophoneSound, 0, false);
  if (event == "Trumpet") return PlayClip(_TrumpetSound, 0, false);
  if (event == "Trumpet_2") return PlayClip(_TrumpetSound_2, 0, false);
}

}  // namespace tovin
