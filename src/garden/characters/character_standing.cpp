// A garden character left alone: its idle chain and the sounds of its animations, its idle timers and walks.
#include <string>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/core/clock.h"
#include "engine/scene/templates.h"
#include "garden/characters/character_drag_control.h"
#include "garden/characters/character_rules.h"

namespace tovin {

namespace rules = character_rules;

namespace {

constexpr float kDustSeconds = 1.5f;

float Now() { return static_cast<float>(Clock::Now()); }

}  // namespace

void CharacterDragControl::OnCompleted(const std::string& animation) {
  // Stands before the status checks, so the rabbit's first "Idle" counts even if a return below
  // follows.
  if (animation == "Idle" && traits_.introEndsAtFirstIdle) iSintroAnimation = false;
  // True means the intro has dealt with the animation. False lets it fall through to the idle
  // chain, which is why the next test also admits Intro.
  if (characterStatus_ == Status::Intro && OnIntroCompleted(animation)) return;
  if (characterStatus_ != Status::Idle && characterStatus_ != Status::Intro) return;
  const rules::IdleStep step = rules::NextIdle(animation, AnimCounter, traits_);
  // An animation foreign to the chain leaves the counter and the skeleton as they are.
  if (step.next.empty()) return;
  // Keeps HandleCharacterIdleMovement from moving the character.
  if (step.walkStopped) switchingAnimation_ = true;
  AnimCounter = step.counter;
  ClearAndPlay(step.next);
  if (step.sayHello && InScreenFlag()) PlaySound(traits_.helloClip);
}

void CharacterDragControl::OnCued(const std::string& event, const std::string& animation) {
  if (!InScreenFlag()) {
    Log("{} event {} while out of view", Self().name, event);
    return;
  }
  if (characterStatus_ == Status::Intro) {
    // There is no break: if two cues shared an event, both would play.
    for (const IntroCue& cue : traits_.introCues) {
      if (event != cue.event) continue;
      PlaySound(cue.clip);
      if (cue.dust) PuffSkidDust();
    }
  }
  // These two events double as the names of their clips.
  if (animation == traits_.braveAnimation && (event == "Hummmm" || event == "Mouth_Swoosh")) PlaySound(event);
  if (CharacterVoicesCue(animation, event)) PlaySound(traits_.jumpClip);
}

void CharacterDragControl::PuffSkidDust() {
  if (const Ref<Object> dust = Instantiate("Particles/dust_skidIntro", &Self()))
    dust->DestroyAfter(kDustSeconds);
}

void CharacterDragControl::CheckingInput() {
  if (!IsCharacterIdleOrIdleWalking()) return;
  const float now = Now();
  // Standing and walking take turns, each lasting IdleTime: with 10 seconds, a walk phase begun at
  // 30 ends at 40.
  if (!ISWalking && now - lastActivityTime_ >= IdleTime) {
    walkingStartTime_ = now;
    setIdle_ = false;
    lastActivityTime_ = now;
    // Without content the width is 0, so an x of 0 or more walks right.
    SetWalkingAccordingToPos(_ContentRectTransform ? _ContentRectTransform->Size().x : 0);
    // Set even if the walk was refused during the intro or the hand hint. The next try then waits
    // until this phase has run out.
    ISWalking = true;
    Log("Setting Walking");
  } else if (ISWalking && now - walkingStartTime_ >= IdleTime) {
    ISWalking = false;
    UpdateCharacterTimeStatus();
    setIdle_ = true;
    Log("Setting IdleCondition");
  }
}

// Touches do not move the phases, whichever device they come from.
void CharacterDragControl::CheckingInputMouse() { CheckingInput(); }

void CharacterDragControl::SetWalkingAccordingToPos(float Size) {
  if (iSintroAnimation) return;
  // Heads for the half the character is not in: with a width of 4000, x 2500 walks toward smaller
  // x.
  if (Self().anchoredPosition.x >= Size / 2) {
    OnWalkingRight();
  } else {
    OnWalkingLeft();
  }
}

void CharacterDragControl::OnWalkingRight() { StartWalk(true); }

void CharacterDragControl::OnWalkingLeft() {
  // Returns before StartWalk, so a refused walk changes neither the status nor whose turn it is,
  // plain or happy.
  if (traits_.leftWalkWaitsForHint && !HandHintDone()) return;
  StartWalk(false);
}

void CharacterDragControl::StartWalk(bool towardSmallerX) {
  const rules::WalkStart walk = rules::ChooseWalk(towardSmallerX, isHappyWalking, traits_);
  // Receives the new status while characterStatus_ still holds the old one.
  CheckCharacterCurrentStatus(walk.status);
  speed_ = walk.speed;
  ClearAndPlay(walk.animation);
  // Plain and happy walks alternate. The flag flips only after ChooseWalk has read it, and only
  // for a walk that really starts.
  isHappyWalking = !isHappyWalking;
  characterStatus_ = walk.status;
}

void CharacterDragControl::HandleCharacterIdleMovement() {
  if (switchingAnimation_) return;
  float direction = 0;
  if (characterStatus_ == Status::IdleWalkingRight || characterStatus_ == Status::HappyIdleWalkingRight) {
    direction = -1;
  } else if (characterStatus_ == Status::IdleWalkingLeft ||
             characterStatus_ == Status::HappyIdleWalkingLeft) {
    direction = 1;
  }
  if (direction == 0) return;
  SetAlternateParent(true);
  const Vec2 at = Self().WorldPosition();
  // One call moves one clock step, so the pace is right only when this runs once a step. The
  // height is kept.
  Self().SetWorldPosition({at.x + direction * speed_ * Clock::kStep, at.y});
}

}  // namespace tovin
