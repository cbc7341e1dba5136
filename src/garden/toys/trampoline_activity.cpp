/*
 * Runs a trampoline visit as a chain of finished animations: the hang, two rounds of jumps, the
 * leap and the hand-back. Two skeletons play side by side, the character's through PlayStep and
 * the bed's through PlayBed, and each round starts both together. AnimCounter tells the first
 * round from the second, so it has to be 0 again before the next visit; the leap and the reset
 * both see to that. The bed's events are listened to only between Enter and OnExit.
 */
#include "garden/toys/trampoline_activity.h"

#include <array>

#include "app/settings/session.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/scene/schema.h"
#include "garden/effects/spawn_particle_control.h"
#include "garden/toys/lively_toy_routines.h"

namespace tovin {
namespace {

namespace names = routines::trampoline;

// Where the character stands on the bed.
constexpr Vec2 kBouncerPlace = {160, 25};
// The leap off: the bed gives a last push and the character flies to the grass in front.
constexpr float kLeapSoundDelay = 0.2f;
// Counted from the start of the leap, as kLeapWait is: the flight runs from 0.3 s to 0.8 s, so the
// bed goes to rest just after the character has left it.
constexpr float kBedRestDelay = 0.4f;
constexpr float kLeapWait = 0.3f;
constexpr float kLeapSeconds = 0.5f;
constexpr float kGrassY = -235;
// The winter theme's snow, shaken off the bed at each visit.
constexpr Vec2 kSnowPlace = {0, 20};

struct Cheer {
  std::string_view lion, rabbit;
};
constexpr std::array<Cheer, 3> kCheers = {{
    {"Trampoline_Jumping_Happy1", "Px_Trampoline_Jumping_Happy1"},
    {"Trampoline_Jumping_Happy2", "Px_Trampoline_Jumping_Happy2"},
    {"Trampoline_Jumping_Happy3", "Px_Trampoline_Jumping_Happy3"},
}};
constexpr std::array<std::string_view, 2> kCreaks = {"Trampoline_Jumping1", "Trampoline_Jumping2"};

}  // namespace

TOVIN_COMPONENT(TrampolineActivity);

void TrampolineActivity::Describe(Schema& schema) { ToyActivity::Describe(schema); }

void TrampolineActivity::OnCreate() {
  ToyActivity::OnCreate();
  TrampolineSpine = Self().GetInChildren<Skeleton>();
}

void TrampolineActivity::Enter(ICharacter& character) {
  // The rabbit stands one order in front of where the lion would.
  SetCharacterOrder(thisActivitiesCanvasSortingOrder + (IsLion() ? 0 : 1));
  Object& bouncer = *character.CharacterTransform();
  bouncer.SetParent(&Self());
  bouncer.anchoredPosition = kBouncerPlace;
  bouncer.scale = Vec2::All(_tovinActivityScale);
  // Needs the Remove in OnExit, which a finished and an interrupted visit both reach through
  // ExitState.
  if (TrampolineSpine) TrampolineSpine->cued.Add(this, &TrampolineActivity::TrampolineEventCallBack);
  PlayStep(routines::kHanging_R);
  if (Session::ActiveTheme == Themes::WinterTheme && SpawnParticleControl::Instance) {
    SpawnParticleControl& particles = *SpawnParticleControl::Instance;
    particles.Start(particles.SpawnParticlesFromPool(&Self(), "Trampoline_Snow", kSnowPlace, 0));
  }
}

void TrampolineActivity::OnExit() {
  if (TrampolineSpine) TrampolineSpine->cued.Remove(this, &TrampolineActivity::TrampolineEventCallBack);
}

void TrampolineActivity::PlayBed(std::string_view animation) {
  if (TrampolineSpine) TrampolineSpine->ClearAndPlay(animation);
}

bool TrampolineActivity::OnCompleted(std::string_view finished) {
  if (Is(finished, routines::kHanging_R)) {
    PlayStep(names::kJumps);
    PlayBed(names::kBedJumps);
  } else if (Is(finished, names::kJumps) && AnimCounter <= 0) {
    // The first round ends with the counter at 0, which becomes 1 and plays the jumps again; the
    // second ends with it at 1 and goes on to LeapOff.
    ++AnimCounter;
    PlayStep(names::kJumps);
    PlayBed(names::kBedJumps);
  } else if (Is(finished, names::kJumps)) {
    LeapOff();
  } else if (Is(finished, routines::kHappyJumping) || Is(finished, routines::kJumpToIdle)) {
    // The toy keeps its reference to the character after ExitState, so the steps below can still
    // use it.
    ExitState();
    SetCharacterOrder(thisActivitiesCanvasSortingOrder + 1);
    HandBack();
    Character().SetRayCastStatus(true);
  } else {
    return false;
  }
  return true;
}

// The last push from the bed; the pick-up zones stay off until the character is on the grass.
void TrampolineActivity::LeapOff() {
  Character().SetRayCastStatus(false);
  AnimCounter = 0;
  PlayBed(names::kBedJumps);
  SetAlternateParent(true, &Character());
  PlayStep(routines::kJumpToIdle);
  Say("Tovin_Jump", "Tovin_Jump", kLeapSoundDelay);
  // Drops a rest that is still pending, so that at most one is waiting.
  CancelCall(&TrampolineActivity::SetTrampolineToIdle);
  CallAfter(kBedRestDelay, &TrampolineActivity::SetTrampolineToIdle);
  Object& bouncer = CharacterObject();
  // The x is read after SetAlternateParent; from there the lion flies left and the rabbit right.
  Hold(tween::Move(bouncer, {JumpOffX(bouncer.anchoredPosition.x), kGrassY}, kLeapSeconds)
           .Delay(kLeapWait)
           .Ease(LineareaseType));
}

void TrampolineActivity::SetTrampolineToIdle() { PlayBed(names::kBedIdle); }

void TrampolineActivity::OnCue(std::string_view event) {
  if (event != "Play_Audio") return;
  const Cheer& cheer = kCheers[Counter % kCheers.size()];
  Say(cheer.lion, cheer.rabbit);
  Counter = (Counter + 1) % static_cast<int>(kCheers.size());
}

// The bed sends the same event name as the character, but counts for itself, so the creaks
// alternate whatever cheer is due.
void TrampolineActivity::TrampolineEventCallBack(const std::string& event, const std::string& /*animation*/) {
  if (event != "Play_Audio") return;
  Say(kCreaks[TrampolineCounter % kCreaks.size()]);
  TrampolineCounter = (TrampolineCounter + 1) % static_cast<int>(kCreaks.size());
}

// Reached through ResetToy when a visit is cut short. A rest left pending could stop the bed in
// the middle of the next visit's bounces, so it is cancelled before the bed is laid to rest at
// once.
void TrampolineActivity::ReSetTrampolineActivity() {
  Counter = 0;
  AnimCounter = 0;
  CancelCall(&TrampolineActivity::SetTrampolineToIdle);
  PlayBed(names::kBedIdle);
}

}  // namespace tovin
