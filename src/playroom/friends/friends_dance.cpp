// When the room has been quiet for a while the lion calls his friends, and all four dance a set together.
#include "engine/animation/skeleton/skeleton.h"
#include "playroom/cast/room_audio.h"
#include "playroom/friends/dance_sets.h"
#include "playroom/friends/friends_room.h"

namespace tovin {
namespace {

constexpr float kQuietSeconds = 10;
constexpr std::string_view kCallToDance = "Room_Game/Friends/Tv_N_Hey Friends Lets dance";

}  // namespace

void FriendsRoom::CallDleAnimation() {
  if (IsIDleCoroutineIsWaiting && !dancing_) {
    IsIDleCoroutineIsWaiting = false;
    Stop(&FriendsRoom::SetIDleAnimation);
  }
  Start(&FriendsRoom::SetIDleAnimation);
}

Routine FriendsRoom::SetIDleAnimation() {
  IsIDleCoroutineIsWaiting = true;
  PrepareDance(DanceSetFor(AnimationNumber));
  co_await Seconds(kQuietSeconds);

  dancing_ = true;
  PlaySpecificAnimation(std::string(kCallToDance), nullptr, false);
  Say(CallsToDanceTogether(AnimationNumber) ? LetsDanceTogether : HeyLetsDance);
  co_await Seconds(GetAnimationDuartion(nullptr));

  if (RoomAudio::Instance) RoomAudio::Instance->Start(RoomAudio::Instance->PlayClip(DanceLoopSound, 0, true));
  const DanceSet& set = DanceSetFor(AnimationNumber);
  AnimationNumber = NextDanceNumber(AnimationNumber);
  std::vector<std::string_view> steps{set.start};
  steps.insert(steps.end(), set.following.begin(), set.following.end());
  steps.push_back(set.closing);
  for (const std::string_view step : steps) {
    const std::string name(step);
    for (const Ref<Skeleton>& dancer : {Ref<Skeleton>(), PellaSkeleton, SorraSkeleton, QuindleSkeleton})
      PlaySpecificAnimation(name, dancer, false);
    co_await Seconds(GetAnimationDuartion(nullptr));
  }

  if (RoomAudio::Instance) RoomAudio::Instance->StopLoopAudio();
  PlaySpecificAnimation("Room_Game/Tv_N_Idle", nullptr, false);
  for (const Ref<Skeleton>& pal : {PellaSkeleton, SorraSkeleton, QuindleSkeleton})
    PlaySpecificAnimation("Idle", pal, false);
  co_await Seconds(GetAnimationDuartion(nullptr));

  // The lion's closing step has freed the room already; this only makes sure of it.
  EndDance();
  CancelCall(&FriendsRoom::CallDleAnimation);
  CallAfter(kQuietSeconds, &FriendsRoom::CallDleAnimation);
}

// The dancers' poses and faces are made during the quiet spell, so that the dance itself rasterises none.
void FriendsRoom::PrepareDance(const DanceSet& set) const {
  const Ref<Skeleton> lion = CheckSkeletonGraphicIsNull(nullptr);
  if (lion) lion->Prepare(kCallToDance);
  for (const Ref<Skeleton>& dancer : {lion, PellaSkeleton, SorraSkeleton, QuindleSkeleton}) {
    if (!dancer) continue;
    dancer->Prepare(set.start);
    for (const std::string_view step : set.following) dancer->Prepare(step);
    dancer->Prepare(set.closing);
  }
}

// A dance under way ends at once: the music stops with the routine, and the dancers are stood idle by the
// step that asked for it.
void FriendsRoom::StopDance() {
  if (!dancing_) return;
  Stop(&FriendsRoom::SetIDleAnimation);
  if (RoomAudio::Instance) RoomAudio::Instance->StopLoopAudio();
  EndDance();
}

// However the routine ends or is stopped, no dance is under way any more.
void FriendsRoom::EndDance() {
  IsIDleCoroutineIsWaiting = false;
  dancing_ = false;
}

}  // namespace tovin
