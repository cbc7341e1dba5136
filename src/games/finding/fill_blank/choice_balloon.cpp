/*
 * Moves one balloon through a round: Deal resets it below its resting place, Rise brings it up,
 * and from there it is refused, burst, or accepted, inflated and flown to the board. The slot
 * carries the sideways place and the flight, while the balloon itself holds the height, so Deal
 * has to reset both.
 */
#include "games/finding/fill_blank/choice_balloon.h"

#include "characters/effects/balloon_burst.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "games/common/balloon_skin.h"
#include "localisation/text/texts.h"

namespace tovin {
namespace {

constexpr int kBurstMode = 6;
constexpr float kRiseHeight = 500;

// One entry for each balloon, found by number_ - 1. The rises overlap, and the last balloon
// arrives after 0.3 + 0.4 = 0.7 seconds.
struct Berth {
  float slotX;
  float restY;
  float riseDelay;
  float riseSeconds;
};
constexpr Berth kBerths[] = {
    {-250, 0, 0, 0.5f}, {-90, -52, 0.1f, 0.4f}, {70, 0, 0.2f, 0.4f}, {230, -52, 0.3f, 0.4f}};

}  // namespace

TOVIN_COMPONENT(ChoiceBalloon);

void ChoiceBalloon::Describe(Schema& schema) { schema.Field("number", &ChoiceBalloon::number_); }

void ChoiceBalloon::Deal(const std::string& letter, const BalloonColour& colour) {
  const Berth& berth = kBerths[number_ - 1];
  letter_ = letter;
  ShowWords(*Self().Get<Text>("NumberOnBaloon"), letter);
  Self().Get<BalloonSkin>()->Paint(colour);
  Self().Get<Animator>()->SetEnabled(false);
  // A flight may still be moving the slot and would pull it away from its new place.
  tween::Kill(Slot());
  Slot().anchoredPosition = {berth.slotX, 0};
  Self().anchoredPosition = {0, berth.restY - kRiseHeight};
  Self().scale = {1, 1};
  Self().rotation = 0;
  Self().SetActive(true);
}

void ChoiceBalloon::Rise() {
  const Berth& berth = kBerths[number_ - 1];
  tween::MoveY(Self(), berth.restY, berth.riseSeconds)
      .Delay(berth.riseDelay)
      .Ease(Ease::OutQuad)
      .Then(this, &ChoiceBalloon::StartIdleAnim);
}

void ChoiceBalloon::StartIdleAnim() {
  Animator& animator = *Self().Get<Animator>();
  animator.SetEnabled(true);
  // Odd numbers, which rest at 0, and even ones, which rest at -52, get opposite values.
  animator.SetBool("UPanim", number_ % 2 == 1);
}

void ChoiceBalloon::Refuse() {
  Trigger("WrongBalloon");
  Instantiate("Particles/balloon_back", Self());
}

void ChoiceBalloon::Accept() {
  Trigger("Click");
  Slot().MoveToFront();
}

void ChoiceBalloon::Inflate() {
  Trigger("RightBalloonClick");
  Instantiate("Particles/balloon_air_blow", Self());
}

void ChoiceBalloon::FlyTo(const Object& target, float seconds) {
  Trigger("scaleDown");
  // The slot travels the distance from the balloon to the target, not from itself, so the balloon
  // lands on the target although it sits off the slot's origin.
  const Vec2 way = target.WorldPosition() - Self().WorldPosition();
  tween::MoveWorld(Slot(), Slot().WorldPosition() + way, seconds).Ease(Ease::OutCubic);
}

void ChoiceBalloon::Burst() {
  BalloonBurst::Instance->spawnBalloonParticle(Self(), kBurstMode, Slot());
  Self().SetActive(false);
}

void ChoiceBalloon::Trigger(const char* name) { Self().Get<Animator>()->SetTrigger(name); }

}  // namespace tovin
