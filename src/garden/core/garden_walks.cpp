/*
 * Runs a character's walk back and forth by answering its skeleton's completed animations.
 * EnterState subscribes but plays nothing: the walk moves on when a turn or run-up already playing
 * ends, then repeats its step cycle. After each cycle StopOrTurn either lets it go on, stops the
 * character, or hands it to the opposite walk. That walk subscribes while the turn still plays and
 * takes over at its end.
 */
#include "garden/core/garden_walks.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// In each pair of tables, one walk's `turn` must equal the other's `oppositeTurn`. This one ends
// with "Tv_Walk_Left_R", which kIdleRight waits for; if they differed, the character would turn
// and not set off again.
constexpr WalkAnimations kIdleLeft{
    .activity = "IdleWalkingLeftActivity",
    .oppositeTurn = "Common/Walk/Tv_Walk_Right_R",
    .runUp = "Common/Walk/Tv_Idle_To_Walk_Left",
    .stepCycle = "Common/Walk/Tv_Walk_Left",
    .turn = "Common/Walk/Tv_Walk_Left_R",
    .towardLargerX = true,
    .opposite = Status::IdleWalkingRight,
};
constexpr WalkAnimations kIdleRight{
    .activity = "IdleWalkingRightActivity",
    .oppositeTurn = "Common/Walk/Tv_Walk_Left_R",
    .runUp = "Common/Walk/Tv_Idle_To_Walk_Right",
    .stepCycle = "Common/Walk/Tv_Walk_Right",
    .turn = "Common/Walk/Tv_Walk_Right_R",
    .towardLargerX = false,
    .opposite = Status::IdleWalkingLeft,
    .stopLog = "Setting idle tovin Walk Right",
    .turnLog = "Setting idle less than 500",
};
constexpr WalkAnimations kHappyLeft{
    .activity = "HappyIdleWalkingLeftActivity",
    .oppositeTurn = "Common/Happy_Walk/Tv_Happy_Walk_Right_R",
    .runUp = "Common/Happy_Walk/Tv_Idle_To_Happy_Walk_Left",
    .stepCycle = "Common/Happy_Walk/Tv_Happy_Walk_Left",
    .turn = "Common/Happy_Walk/Tv_Happy_Walk_Left_R",
    .towardLargerX = true,
    .opposite = Status::HappyIdleWalkingRight,
};
constexpr WalkAnimations kHappyRight{
    .activity = "HappyIdleWalkingRightActivity",
    .oppositeTurn = "Common/Happy_Walk/Tv_Happy_Walk_Left_R",
    .runUp = "Common/Happy_Walk/Tv_Idle_To_Happy_Walk_Right",
    .stepCycle = "Common/Happy_Walk/Tv_Happy_Walk_Right",
    .turn = "Common/Happy_Walk/Tv_Happy_Walk_Right_R",
    .towardLargerX = false,
    .opposite = Status::HappyIdleWalkingLeft,
};

}  // namespace

IdleWalkingLeftActivity::IdleWalkingLeftActivity() : GardenWalkActivity(kIdleLeft) {}
IdleWalkingRightActivity::IdleWalkingRightActivity() : GardenWalkActivity(kIdleRight) {}
HappyIdleWalkingLeftActivity::HappyIdleWalkingLeftActivity() : GardenWalkActivity(kHappyLeft) {}
HappyIdleWalkingRightActivity::HappyIdleWalkingRightActivity() : GardenWalkActivity(kHappyRight) {}

// The four walks are one walk, GardenWalkActivity, run on four tables of names; they live together.
TOVIN_COMPONENT(IdleWalkingLeftActivity);
// One of the four walks, kept with the other three (see above).
TOVIN_COMPONENT(IdleWalkingRightActivity);
// One of the four walks, kept with the other three (see above).
TOVIN_COMPONENT(HappyIdleWalkingLeftActivity);
// One of the four walks, kept with the other three (see above).
TOVIN_COMPONENT(HappyIdleWalkingRightActivity);

void GardenWalkActivity::EnterState(ICharacter& character) {
  // Lets go of the previous character before _character is replaced, and keeps a repeated entry
  // from subscribing twice.
  ExitState();
  _character = character;
  const Ref<Skeleton> skeleton = character.CharacterSkeleton();
  if (!skeleton) return;
  Log(" EnterState State {}", animations_.activity);
  skeleton->completed.Add(this, &GardenWalkActivity::TovinEvent_Complete_CallBack);
  skeleton->interrupted.Add(this, &GardenWalkActivity::TovinAnimation_Interrupt_Callback);
  listening_ = true;
}

void GardenWalkActivity::ExitState() {
  if (!listening_) return;
  // Cleared before the character is tested, so the walk also ends when the character is already
  // gone. _character itself is kept, which lets StopOrTurn play the turn after leaving.
  listening_ = false;
  Log(" Exit State {}", animations_.activity);
  if (!_character) return;
  if (const Ref<Skeleton> skeleton = _character->CharacterSkeleton()) {
    skeleton->completed.Remove(this);
    skeleton->interrupted.Remove(this);
  }
}

void GardenWalkActivity::Play(const char* animation) const {
  if (!_character) return;
  if (const Ref<Skeleton> skeleton = _character->CharacterSkeleton())
    skeleton->ClearAndPlay(GetActivityWithPrefix(_character, animation));
}

void GardenWalkActivity::TovinEvent_Complete_CallBack(const std::string& trackEntry) {
  if (!_character) return ExitState();
  // Names are compared in the character's own form, so the rabbit's "Px_" animations match these
  // "Tv_" tables.
  const auto is = [&](const char* name) { return trackEntry == GetActivityWithPrefix(_character, name); };
  if (is(animations_.oppositeTurn)) {
    // The switch flag stays on from the turn until the run-up has finished.
    _character->SetSwitchAnimationBool(true);
    Play(animations_.runUp);
  } else if (is(animations_.runUp)) {
    _character->SetSwitchAnimationBool(false);
    Play(animations_.stepCycle);
  } else if (is(animations_.stepCycle)) {
    // The next cycle starts before the check, so the walk carries on unbroken when there is no
    // reason to stop; otherwise the turn replaces it at once.
    Play(animations_.stepCycle);
    StopOrTurn();
  }
}

// Needs a live character, which the completion callback has tested. Toward larger x, a parent 3000
// wide with a threshold of 300 turns him at 2701 but not at 2700. With no rectangle or parent to
// measure, he walks on.
bool GardenWalkActivity::PastTheEnd() const {
  const Ref<Object> self = _character->CharRectTransform();
  if (!self) return false;
  const float x = self->anchoredPosition.x;
  if (!animations_.towardLargerX) return x < kLowTurn;
  const Ref<Object> content = self->Parent();
  return content && content->Size().x < x + threshold;
}

void GardenWalkActivity::StopOrTurn() {
  ICharacter& character = *_character;
  // A requested stop comes before the edge test, and the request is cleared as it is used. The
  // turn still plays, but no walk is entered after it.
  if (character.CharacterIdleAnimBool()) {
    if (animations_.stopLog) Log("{}", animations_.stopLog);
    character.SetCharacterIdleAnimBool(false);
    character.SetSwitchAnimationBool(true);
    ExitState();
    Play(animations_.turn);
    character.SetCurrentStatus(Status::Idle);
  } else if (PastTheEnd()) {
    if (animations_.turnLog) Log("{}", animations_.turnLog);
    character.SetSwitchAnimationBool(true);
    // Leaving first keeps this walk from hearing the turn's completion, and leaves the opposite
    // walk as the one of the two that listens.
    ExitState();
    Play(animations_.turn);
    character.SetCurrentStatus(animations_.opposite);
    // Enters the opposite walk at once, so that it is subscribed before the turn completes.
    character.CheckCharacterCurrentStatus(animations_.opposite);
  }
}

}  // namespace tovin
