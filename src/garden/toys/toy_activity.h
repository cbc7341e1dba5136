#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/tween.h"
#include "garden/core/garden_state_info.h"
#include "garden/toys/toy_routine.h"

namespace tovin {

class Skeleton;

// A keyed event of a toy's animations that asks only for a sound: the lion's clip and the rabbit's (the
// lion's for both when empty). The sound board is told the performer instead of the lion where the toy's
// sound goes to the performer's own voice.
struct EventSound {
  std::string_view event;
  std::string_view lion;
  std::string_view rabbit;
  bool byPerformer = false;
};

// The life that every toy's activity shares. Free until a character is dropped on it; then it follows that
// character's animations: a completion takes the next step of the toy's chain, a keyed event plays its sound,
// and an animation started by anyone else (the child picking the character up) puts the toy back at rest and
// frees it. Each toy says only what differs: its status, its chain and sounds, its entry, its special steps
// and its reset.
//
//   class BenchActivity : public ToyActivity {
//     Status ToyStatus() const override { return Status::BenchActivity; }
//     std::span<const ChainLink> Chain() const override { return routines::bench::kChain; }
//     void Enter(ICharacter& character) override;  // Placing it and playing the first animation.
//     bool OnCompleted(std::string_view finished) override;  // The steps that do more than play.
//   };
//
// A toy's animation names go in a routine table (toy_routine.h), listed in toy_routines.h, so that the
// content tool holds both rigs to them.
class ToyActivity : public GardenStateInfo {
 public:
  static void Describe(Schema& schema);

  void EnterState(ICharacter& character) override;
  void ExitState() override;

  // The character last on the toy, kept after it has left.
  ICharacter* Performer() const { return _character.Get(); }

  // The uniform scale that the toy gives the character, or itself where the toy says so.
  float _tovinActivityScale = 1;
  // The drawing order of the toy's own canvas when it was created.
  int thisActivitiesCanvasSortingOrder = 0;

 protected:
  // How the toy's drawing order is settled when it is created.
  enum class Layering { TemplateOnly, OrderThenHeight, HeightThenOrder };

  virtual Status ToyStatus() const = 0;
  virtual Layering ToyLayering() const { return Layering::OrderThenHeight; }
  // Whether the character counts as performing while on the toy.
  virtual bool SetsPerformingFlag() const { return true; }
  // The steps that do no more than play the next animation.
  virtual std::span<const ChainLink> Chain() const { return {}; }
  virtual std::span<const EventSound> EventSounds() const { return {}; }

  // After the common attachments: order, parent, place and scale of the character, and its first animation.
  virtual void Enter(ICharacter& character) = 0;
  // A completion that takes more than the next plain step; true when the toy has handled it.
  virtual bool OnCompleted(std::string_view /*finished*/) { return false; }
  // Any keyed event, after its sound.
  virtual void OnCue(std::string_view /*event*/) {}
  // Puts the toy's own objects back at rest when the character is taken away mid-routine.
  virtual void ResetToy() {}
  // The character was taken away mid-routine: by default the toy's reset, then ExitState.
  virtual void Interrupted() {
    ResetToy();
    ExitState();
  }
  // What the toy adds to ExitState.
  virtual void OnExit() {}

  void OnCreate() override;

  bool IsLion() const;
  // Whether `finished` is the character's form of the lion's name.
  bool Is(std::string_view finished, std::string_view lionName) const;
  // Clears the character's tracks and plays its form of the name once: the toy's own steps never interrupt.
  void PlayStep(std::string_view lionName);
  // The lion's or the rabbit's clip on the sound board.
  void Say(std::string_view lionClip, std::string_view rabbitClip = {}, float delay = 0,
           bool byPerformer = false);
  // Where a character lands that jumps `distance` off the toy: the lion to the left, the rabbit to the right.
  float JumpOffX(float x, float distance) const;
  float JumpOffX(float x) const { return JumpOffX(x, static_cast<float>(characterActivityOffSet)); }
  void SetCharacterOrder(int order) const;
  void SetCharacterPerformingActivityStatus(bool performing) const;
  // The common end of a routine: the character back in the garden, its idle timers restarted, "Idle".
  void HandBack();
  // A thing of the toy that the routine hid comes back: the particles of `status` (at the thing, or where
  // given), "Ball_Appear_1", and a scale from 0 in 0.3 s, the slower pop of a routine's end.
  void PopBack(Status status, const Ref<Object>& thing, float scale, Ref<Object> particlesAt = nullptr) const;
  // Holds a tween of the character that must end with the toy's hold on it, so that a character picked up
  // mid-jump stays with the finger.
  Tween Hold(Tween tween);

  ICharacter& Character() const { return *_character; }
  Object& CharacterObject() const { return *_character->CharacterTransform(); }

  CharacterRef _character;

 private:
  void TovinEvent_Complete_CallBack(const std::string& animation);
  void TovinEventCallBack(const std::string& event, const std::string& animation);
  void TovinAnimation_Interrupt_Callback(const std::string& animation);
  void Detach();

  Ref<Skeleton> attachedTo_;
  std::vector<Tween> heldTweens_;
};

}  // namespace tovin
