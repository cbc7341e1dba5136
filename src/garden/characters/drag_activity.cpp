/*
 * Keeps a carried character dangling by answering its skeleton's events. EnterState hooks the
 * listeners and plays the pick-up, after which OnCompleted repeats the hold that fits the
 * character's status. SetReleaseAnimation plays the letting go and returns the character to idle,
 * while ExitState only unhooks and leaves the animation to whoever takes over.
 */
#include "garden/characters/drag_activity.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/scene/schema.h"
#include "garden/characters/character_rules.h"

namespace tovin {

TOVIN_COMPONENT(DragActivity);

namespace {

constexpr std::string_view kPickedUp = "Toy_Garden/Tv_Hanging_P";
constexpr std::string_view kTummyHold = "Toy_Garden/Tv_Hanging";
constexpr std::string_view kFaceHold = "Toy_Garden/Tv_Hanging_2";
constexpr std::string_view kLetGo = "Toy_Garden/Tv_Hanging_R";

}  // namespace

void DragActivity::Describe(Schema& schema) { GardenStateInfo::Describe(schema); }

void DragActivity::EnterState(ICharacter& character) {
  _character = character;
  const Ref<Skeleton> skeleton = character.CharacterSkeleton();
  // Without a skeleton the character is still remembered, so a later release can reset its status.
  if (!skeleton) return;
  skeleton->completed.Add(this, &DragActivity::OnCompleted);
  skeleton->interrupted.Add(this, &DragActivity::OnInterrupted);
  // Not cleared first: the toy that held the character hears the interruption and lets it go.
  skeleton->Play(character_rules::Prefixed(kPickedUp, character.characterName()));
}

void DragActivity::ExitState() {
  // _character is not cleared on exit, so a second call, or a release after it, still works.
  if (!_character) return;
  if (const Ref<Skeleton> skeleton = _character->CharacterSkeleton()) {
    skeleton->completed.Remove(this, &DragActivity::OnCompleted);
    skeleton->interrupted.Remove(this, &DragActivity::OnInterrupted);
  }
}

void DragActivity::OnCompleted(const std::string& animation) {
  if (!_character) return;
  const CharacterName name = _character->characterName();
  const auto is = [&](std::string_view lions) { return animation == character_rules::Prefixed(lions, name); };
  std::string_view hold;
  // The hold matches its own end as well as the pick-up's, which makes it loop. An animation that
  // does not fit the current status is left alone.
  if (_character->CurrentStatus() == Status::TummyDragActivity && (is(kPickedUp) || is(kTummyHold))) {
    hold = kTummyHold;
  } else if (_character->CurrentStatus() == Status::FaceDragActivity && (is(kPickedUp) || is(kFaceHold))) {
    hold = kFaceHold;
  } else {
    return;
  }
  if (const Ref<Skeleton> skeleton = _character->CharacterSkeleton()) {
    skeleton->ClearAndPlay(character_rules::Prefixed(hold, name));
  }
}

void DragActivity::SetReleaseAnimation() {
  if (!_character) return;
  if (const Ref<Skeleton> skeleton = _character->CharacterSkeleton()) {
    skeleton->ClearAndPlay(character_rules::Prefixed(kLetGo, _character->characterName()));
  }
  _character->SetRayCastStatus(true);
  _character->UpdateCharacterTimeStatus();
  // The status must be Idle by the time the letting go ends: only then does the character's own
  // idle chain follow it with "Idle".
  _character->SetCurrentStatus(Status::Idle);
  ExitState();
}

}  // namespace tovin
