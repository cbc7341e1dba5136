/*
 * Runs a visit to the wobble toy, in which three things move in step: the character's skeleton,
 * the toy's animator and the shadow's animator. Completed animations lead from the hang to a kick
 * or punch, then to the laugh with its stagger, the jump off and the hand-back. The shadow starts
 * by a delayed call, and the hit and dizziness effects by keyed events. A visit cut short goes
 * through ResetWobbleToyActivity, which must stop whatever is still pending; a finished one does
 * not pass through it.
 */
#include "garden/toys/wobble_toy_activity.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "garden/effects/spawn_particle_control.h"
#include "garden/toys/lively_toy_routines.h"

namespace tovin {
namespace {

namespace names = routines::wobble;

// When the shadow starts to follow the toy's swing, after the kick or the punch began.
constexpr float kKickShadowDelay = 0.8f;
constexpr float kPunchShadowDelay = 0.45f;
// The stagger when the toy swings back and bops the character: a wait for the bop, then small steps back.
constexpr float kStaggerWait = 2.1f;
constexpr float kStaggerPause = 0.3f;
// The jump off the toy lands this much lower than the character stood.
constexpr float kJumpOffDrop = 55;
constexpr float kJumpOffWait = 0.3f;
constexpr float kJumpOffSeconds = 0.2f;

// Events are matched by their exact text, spaces included, while the clips have names of their
// own. The two cries and "Punch" also reach OnCue, which runs after the sound and adds what is
// more than a sound.
constexpr EventSound kSounds[] = {
    {"Wobble toy Toing", "Wobble_toy_Toing", "Wobble_toy_Toing"},
    {"Hehehehehe_Laugh3", "Hehehehehe_Laugh3", "Px_Hehehehehe_Laugh3"},
    {"Wobble toy Tovin Laugh", "Wobble_toy_Tovin_Laugh", "Px_Wobble toy Px Laugh"},
    {"Tv_Kick_Left_kung_fu", "Tv_Kick_Left_kung_fu", "Px_Kick_Left_kung_fu"},
    {"Tv_punch_Left_kung_fu", "Tv_punch_Left_kung_fu", "Px_punch_Left_kung_fu"},
    {"Punch", "Punch", "Punch"},
    {"Tovin_Jump", "Tovin_Jump", "Px_Jump"},
};

}  // namespace

TOVIN_COMPONENT(WobbleToyActivity);
TOVIN_COMPONENT_FORMERLY(WobbleToyActivity, WoobleToyActivity);

void WobbleToyActivity::Describe(Schema& schema) {
  ToyActivity::Describe(schema);
  // The fields are named as the published pack's template names them.
  schema.Field("_WoobleToypos", &WobbleToyActivity::_WobbleToyPos)
      .Field("_WoobleToyShadow", &WobbleToyActivity::_WobbleToyShadow)
      .Field("_tovinSortingOrder", &WobbleToyActivity::_tovinSortingOrder);
}

std::span<const EventSound> WobbleToyActivity::EventSounds() const { return kSounds; }

void WobbleToyActivity::OnCreate() {
  ToyActivity::OnCreate();
  _wobbleToy = &Self();
}

// Null when the toy's object is not set; callers test the result before use.
Ref<Animator> WobbleToyActivity::ToyAnimator() const {
  return _wobbleToy ? _wobbleToy->Get<Animator>() : nullptr;
}

Ref<Animator> WobbleToyActivity::ShadowAnimator() const {
  return _WobbleToyShadow ? _WobbleToyShadow->Get<Animator>() : nullptr;
}

void WobbleToyActivity::Enter(ICharacter& character) {
  SetCharacterOrder(_tovinSortingOrder - 1);
  Object& self = *character.CharacterTransform();
  // Without a place set in the template the character hangs on the toy itself.
  self.SetParent(_WobbleToyPos ? _WobbleToyPos : Ref<Object>(&Self()));
  self.anchoredPosition = {0, 0};
  self.scale = Vec2::All(_tovinActivityScale);
  PlayStep(routines::kHanging_R);
  if (const Ref<Animator> toy = ToyAnimator()) {
    // The end of a finished visit switches this animator off, so it is switched on again before it
    // is asked to play.
    toy->SetEnabled(true);
    toy->Play(IdleHashState);
  }
}

bool WobbleToyActivity::OnCompleted(std::string_view finished) {
  if (Is(finished, routines::kHanging_R)) {
    StartMove(WobbleToyPunchAnimation);
  } else if (Is(finished, names::kKick) || Is(finished, names::kPunch)) {
    StartStagger();
    PlayStep(names::kLaugh);
  } else if (Is(finished, names::kLaugh)) {
    // The pick-up zones stay off through the jump and come back on after HandBack.
    Character().SetRayCastStatus(false);
    PlayStep(routines::kHappyJumping);
    const Vec2 at = CharacterObject().anchoredPosition;
    // The target is reckoned from where the stagger has left the character. Enter put it at y 0
    // and the stagger moves only x, so it lands at y -55, between 0.3 s and 0.5 s after the laugh
    // ended.
    Hold(tween::Move(CharacterObject(), {JumpOffX(at.x), at.y - kJumpOffDrop}, kJumpOffSeconds)
             .Delay(kJumpOffWait)
             .Ease(LineareaseType));
  } else if (Is(finished, routines::kHappyJumping)) {
    ExitState();
    if (const Ref<Animator> toy = ToyAnimator()) toy->SetEnabled(false);
    // Back up from one below, where Enter put it: with the default of 25, from 24 to 25.
    SetCharacterOrder(_tovinSortingOrder);
    HandBack();
    Character().SetRayCastStatus(true);
  } else {
    return false;
  }
  return true;
}

// The visits take turns: a kick, then a punch, and so on for the life of the garden.
void WobbleToyActivity::StartMove(bool punch) {
  // Flipped as the move starts, so a visit interrupted after this point has still used its turn.
  // The argument is a copy and keeps this visit's move for the lines below.
  WobbleToyPunchAnimation = !punch;
  if (const Ref<Animator> toy = ToyAnimator()) toy->SetTrigger(punch ? "Punch" : "Kick");
  CancelCall(&WobbleToyActivity::WobbleToyShadowMovement);
  // The shadow starts later than the toy, and sooner for a punch (0.45 s) than for a kick (0.8 s).
  CallAfter(punch ? kPunchShadowDelay : kKickShadowDelay, &WobbleToyActivity::WobbleToyShadowMovement);
  PlayStep(punch ? names::kPunch : names::kKick);
}

void WobbleToyActivity::StartStagger() {
  Object& character = CharacterObject();
  const float x0 = character.anchoredPosition.x;
  const auto step = [&](float dx, float seconds) {
    return tween::MoveX(character, x0 + dx, seconds).Ease(LineareaseType);
  };
  // Lasts 3.3 s in all, beside the laugh that OnCompleted starts right after it. The tween is held
  // for the toy's common clean-up and also kept in a field, so that the reset can kill it by
  // itself.
  _wobbleToySequence = Hold(tween::Sequence(character)
                                .AppendWait(kStaggerWait)
                                .Append(step(-30, 0.2f))
                                .Append(step(-20, 0.3f))
                                .Append(step(-15, 0.2f))
                                .AppendWait(kStaggerPause)
                                .Append(step(-15, 0.2f)));
}

void WobbleToyActivity::WobbleToyShadowMovement() {
  if (const Ref<Animator> shadow = ShadowAnimator()) {
    // By now StartMove has turned the flag to the next visit's move, so true means that a kick is
    // under way. For a first visit the flag goes from false to true, and the kick's shadow plays.
    shadow->Play(WobbleToyPunchAnimation ? WobbleToyShadowKickHashState : WobbleToyShadowPunchHashState);
  }
}

void WobbleToyActivity::Particles(Ref<Object> at, bool first) const {
  if (SpawnParticleControl::Instance) {
    SpawnParticleControl::Instance->OnActivityStart(Status::WobbleToyActivity, at, first);
  }
}

void WobbleToyActivity::OnCue(std::string_view event) {
  if (event == "Tv_Kick_Left_kung_fu") {
    // The cry is remembered because the "Punch" event is the same for both moves; the hit's effect
    // is chosen by whichever cry came last.
    ispunch = false;
  } else if (event == "Tv_punch_Left_kung_fu") {
    ispunch = true;
  } else if (event == "Punch") {
    if (_wobbleToy) Particles(_wobbleToy, ispunch);
  } else if (event == "Tovin_Dizzy_Effect") {
    // This event has no row in kSounds, so both of its sounds are played here.
    Say("Punch_Wobble_toy");
    Say("Tovin_Dizzy_Effect", "Px_Dizzy_Effect");
    Particles(&CharacterObject(), false);
    Particles(&CharacterObject(), true);
  }
}

// Leaves WobbleToyPunchAnimation alone, so the turns go on across an interruption. The delayed
// shadow call has to be cancelled, or it would start the shadow after the character has gone.
void WobbleToyActivity::ResetWobbleToyActivity() {
  _wobbleToySequence.Kill();
  _wobbleToySequence = {};
  CancelCall(&WobbleToyActivity::WobbleToyShadowMovement);
  AnimCounter = 0;
  if (SpawnParticleControl::Instance) {
    SpawnParticleControl::Instance->Pool().Hide("TovinDizziness");
    SpawnParticleControl::Instance->Pool().Hide("Punch_Hit");
  }
  if (const Ref<Animator> toy = ToyAnimator()) toy->Rebind();
  if (const Ref<Animator> shadow = ShadowAnimator()) shadow->Rebind();
}

}  // namespace tovin
