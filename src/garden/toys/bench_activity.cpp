/*
 * Seats the character on the bench, lets the chain of steps play, and takes over when the
 * wondering step ends to move it down and hand it back. The sleep particle is started by a cue
 * during the animation, and a flag lets it through once per visit. Enter, the normal ending and
 * ResetBenchActivity clear that flag along with the step counter.
 */
#include "garden/toys/bench_activity.h"

#include "engine/scene/schema.h"
#include "garden/effects/spawn_particle_control.h"
#include "garden/toys/play_toy_routines.h"

namespace tovin {

namespace {

constexpr Vec2 kSeat = {0.5f, -60};  // x as a share of the bench's width
constexpr float kJumpOffY = -90;
constexpr float kJumpOffSeconds = 0.3f;
constexpr std::string_view kSleepParticle = "Tovin_Zzz";

constexpr EventSound kSounds[] = {
    {"Tovin_sneezing", "Tovin_sneezing", "Px_sneezing"},
    {"Tovin_Jump", "Tovin_Jump", "Px_Jump"},
};

}  // namespace

TOVIN_COMPONENT(BenchActivity);

void BenchActivity::Describe(Schema& schema) { ToyActivity::Describe(schema); }

std::span<const ChainLink> BenchActivity::Chain() const { return routines::bench::kChain; }
std::span<const EventSound> BenchActivity::EventSounds() const { return kSounds; }

void BenchActivity::Enter(ICharacter& character) {
  AnimCounter = 0;
  Tovin_ZzzParticleDone = false;
  SetCharacterOrder(thisActivitiesCanvasSortingOrder + 1);
  Object& lion = *character.CharacterTransform();
  lion.SetParent(Self());
  // On a bench 300 wide the seat's x is 300 * 0.5 = 150; y is a plain offset of -60.
  lion.anchoredPosition = {Self().Size().x * kSeat.x, kSeat.y};
  // The scale goes on the bench itself, which by now has the character as its child.
  Self().scale = Vec2::All(_tovinActivityScale);
  PlayStep(routines::bench::kSeatIdle);
}

bool BenchActivity::OnCompleted(std::string_view finished) {
  if (Is(finished, routines::bench::kWondering)) {
    const Vec2 at = CharacterObject().anchoredPosition;
    // The move down and the jump step start together; the visit ends with the step, not with the
    // move.
    Hold(tween::Move(CharacterObject(), {JumpOffX(at.x), kJumpOffY}, kJumpOffSeconds).Ease(LineareaseType));
    PlayStep(routines::kHappyJumpingHalf);
    Say("Tovin_Jump", "Px_Jump");
    return true;
  }
  if (Is(finished, routines::kHappyJumpingHalf)) {
    ExitState();
    Tovin_ZzzParticleDone = false;
    // The normal ending clears the particle through the pool's last-shown call, whereas
    // ResetBenchActivity hides it by name.
    if (SpawnParticleControl::Instance) SpawnParticleControl::Instance->Pool().HideLastAndRadio();
    AnimCounter = 0;
    SetCharacterOrder(thisActivitiesCanvasSortingOrder + 1);
    HandBack();
    return true;
  }
  return false;
}

void BenchActivity::OnCue(std::string_view event) {
  // The cue can come again while the character sleeps; repeats are dropped until the flag is
  // cleared.
  if (event != kSleepParticle || Tovin_ZzzParticleDone) return;
  // Set before the control is looked up, so the cue counts as used even when there is no control
  // to show the particle.
  Tovin_ZzzParticleDone = true;
  if (SpawnParticleControl::Instance) {
    SpawnParticleControl::Instance->OnActivityStart(Character().CurrentStatus(), CharacterObject(), false);
  }
}

void BenchActivity::ResetBenchActivity() {
  Tovin_ZzzParticleDone = false;
  if (SpawnParticleControl::Instance)
    SpawnParticleControl::Instance->Pool().Hide(std::string(kSleepParticle));
  AnimCounter = 0;
}

}  // namespace tovin
