/*
 * Gives the garden toys one visit cycle: EnterState attaches to the character's skeleton and lets
 * the toy begin, the skeleton's callbacks drive the steps, and ExitState detaches. A completed
 * animation goes to the toy's OnCompleted first and then to its Chain. Tweens passed to Hold are
 * killed by an interruption. Toys name animations in the lion's form, which Is and PlayStep
 * convert for the character on board.
 */
#include "garden/toys/toy_activity.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/scene/schema.h"
#include "garden/characters/pella_drag_control.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden/core/garden_places.h"
#include "garden/effects/spawn_particle_control.h"
#include "garden/sound/garden_sound_board.h"
#include "garden/toys/play_toy_routines.h"

namespace tovin {

void ToyActivity::Describe(Schema& schema) {
  GardenStateInfo::Describe(schema);
  schema.Field("_tovinActivityScale", &ToyActivity::_tovinActivityScale);
}

void ToyActivity::OnCreate() {
  GardenStateInfo::OnCreate();
  IsActivityFree = true;
  const Layering layering = ToyLayering();
  // HeightThenOrder sets the layer before the order is read and OrderThenHeight after it, so the
  // two calls cannot be merged; another layering skips the layer.
  if (layering == Layering::HeightThenOrder) SetActivityLayer(Self());
  thisActivitiesCanvasSortingOrder = GardenSortingOrder(Self());
  if (layering == Layering::OrderThenHeight) SetActivityLayer(Self());
}

void ToyActivity::EnterState(ICharacter& character) {
  IsActivityFree = false;
  _character = character;
  // Tweens of the last visit are forgotten, not killed, so a jump still under way can finish.
  heldTweens_.clear();
  attachedTo_ = character.CharacterSkeleton();
  if (attachedTo_) {
    // The callbacks go on before Enter, which may start the first animation, so that its events
    // reach the toy.
    attachedTo_->completed.Add(this, &ToyActivity::TovinEvent_Complete_CallBack);
    attachedTo_->cued.Add(this, &ToyActivity::TovinEventCallBack);
    attachedTo_->interrupted.Add(this, &ToyActivity::TovinAnimation_Interrupt_Callback);
  }
  Enter(character);
  character.SetCurrentStatus(ToyStatus());
  if (SetsPerformingFlag()) SetCharacterPerformingActivityStatus(true);
}

void ToyActivity::ExitState() {
  // Marked free first, so a callback arriving during the exit returns at its guard. _character
  // stays set for HandBack and the toys' own last steps.
  IsActivityFree = true;
  if (SetsPerformingFlag()) SetCharacterPerformingActivityStatus(false);
  Detach();
  OnExit();
}

void ToyActivity::Detach() {
  // The callbacks come off the skeleton they were put on, whatever the character holds now; once
  // this is null, a second call does nothing.
  if (attachedTo_) {
    attachedTo_->completed.Remove(this, &ToyActivity::TovinEvent_Complete_CallBack);
    attachedTo_->cued.Remove(this, &ToyActivity::TovinEventCallBack);
    attachedTo_->interrupted.Remove(this, &ToyActivity::TovinAnimation_Interrupt_Callback);
  }
  attachedTo_ = nullptr;
}

void ToyActivity::TovinEvent_Complete_CallBack(const std::string& animation) {
  if (IsActivityFree || !_character) return;
  if (OnCompleted(animation)) return;
  // The first link that matches wins, and an animation with no link starts nothing.
  for (const ChainLink& link : Chain()) {
    if (Is(animation, link.finished)) {
      PlayStep(link.next);
      return;
    }
  }
}

void ToyActivity::TovinEventCallBack(const std::string& event, const std::string& animation) {
  if (IsActivityFree || !_character) return;
  for (const EventSound& sound : EventSounds()) {
    // A true CharacterVoicesCue skips the sound here, but OnCue still gets the event.
    if (sound.event == event && !CharacterVoicesCue(animation, event))
      Say(sound.lion, sound.rabbit, 0, sound.byPerformer);
  }
  OnCue(event);
}

void ToyActivity::TovinAnimation_Interrupt_Callback(const std::string& /*animation*/) {
  if (IsActivityFree) return;
  // Killed before Interrupted runs, or they would go on moving a character that has been taken
  // away.
  for (const Tween& tween : heldTweens_) tween.Kill();
  heldTweens_.clear();
  Interrupted();
}

bool ToyActivity::IsLion() const { return _character && _character->characterName() == CharacterName::Tovin; }

bool ToyActivity::Is(std::string_view finished, std::string_view lionName) const {
  return _character && finished == GetActivityWithPrefix(_character.Get(), lionName);
}

void ToyActivity::PlayStep(std::string_view lionName) {
  if (!_character) return;
  const Ref<Skeleton> skeleton = _character->CharacterSkeleton();
  if (skeleton) skeleton->ClearAndPlay(GetActivityWithPrefix(_character.Get(), lionName));
}

void ToyActivity::Say(std::string_view lionClip, std::string_view rabbitClip, float delay, bool byPerformer) {
  if (!GardenSoundBoard::Instance || !_character) return;
  // An empty rabbit clip falls back to the lion's.
  const bool rabbit = !IsLion() && !rabbitClip.empty();
  const CharacterName who = byPerformer ? _character->characterName() : CharacterName::Tovin;
  GardenSoundBoard::Instance->SetSpecificAudio(std::string(rabbit ? rabbitClip : lionClip), delay, who);
}

// From x 141 with a distance of 100, the lion lands at 41 and the other character at 241.
float ToyActivity::JumpOffX(float x, float distance) const { return IsLion() ? x - distance : x + distance; }

void ToyActivity::SetCharacterOrder(int order) const {
  if (!_character) return;
  SetGardenSortingOrder(CharacterObject(), order);
}

void ToyActivity::SetCharacterPerformingActivityStatus(bool performing) const {
  if (!_character) return;
  if (IsLion()) {
    TovinDragControl::SetPlaysOnAToy(performing);
  } else {
    PellaDragControl::SetPlaysOnAToy(performing);
  }
}

void ToyActivity::HandBack() {
  if (!_character) return;
  SetAlternateParent(true, _character.Get());
  _character->UpdateCharacterTimeStatus();
  PlayStep(routines::kIdle);
  _character->SetCurrentStatus(Status::Idle);
}

void ToyActivity::PopBack(Status status, const Ref<Object>& thing, float scale,
                          Ref<Object> particlesAt) const {
  constexpr float kPopSeconds = 0.3f;
  if (!thing) return;
  if (SpawnParticleControl::Instance) {
    SpawnParticleControl::Instance->OnActivityStart(status, particlesAt ? particlesAt : thing, false);
  }
  if (GardenSoundBoard::Instance)
    GardenSoundBoard::Instance->SetSpecificAudio("Ball_Appear_1", 0, CharacterName::Tovin);
  // Shrunk before it is shown, so that it does not flash at its old size. The tween below is not
  // held, so an interruption leaves it running.
  thing->scale = Vec2::All(0);
  thing->SetActive(true);
  tween::Scale(thing, scale, kPopSeconds).Ease(LineareaseType);
}

Tween ToyActivity::Hold(Tween tween) {
  // Finished tweens are dropped on each call, so the list does not grow over a long visit.
  std::erase_if(heldTweens_, [](const Tween& held) { return !held.IsAlive(); });
  heldTweens_.push_back(tween);
  return tween;
}

}  // namespace tovin
