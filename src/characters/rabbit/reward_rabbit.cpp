/*
 * Shows the rabbit at the sticker and stamp boards and in the gift scene. StickerCollectRabit
 * leans her out and plays a peep, and the end of the peep has Withdraw straighten, hide and park
 * her. In the Gift state FollowSkating leads from the skateboard to the confetti throw and on to
 * the kick, while the confetti itself waits for an animation event.
 */
#include "characters/rabbit/reward_rabbit.h"

#include "app/display/resolution_detector.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"

namespace tovin {
namespace {

constexpr std::string_view kPeep = "Sticker_Board";
constexpr std::string_view kThrow = "Throw_Confetti";
constexpr std::string_view kKick = "Sketboard_Kick";

constexpr float kLeanDegrees = -55;
constexpr float kMoveSeconds = 0.5f;
constexpr Vec2 kStickerPlace{180, 0};
constexpr Vec2 kStampStart{-123, -130};
constexpr Vec2 kBehindBoard{0, -100};
constexpr Vec2 kParked{800, -280};
constexpr Vec2 kConfettiPlaces[] = {{110, -90}, {-80, -90}};

struct Fit {
  float scale;
  float stampX;
};

Fit FitForScreen() {
  switch (ResolutionDetector::ScreenClass()) {
    case ScreenType::NearSquare:
    case ScreenType::ExtraTall: return {18, 180};
    case ScreenType::Tall: return {20, 180};
    default: return {22, 210};
  }
}

}  // namespace

TOVIN_COMPONENT(RewardRabbit);

void RewardRabbit::Describe(Schema& schema) {
  Character::Describe(schema);
  schema.Choice("animationState", &RewardRabbit::animationState, {"Normal", "Sticker", "Gift"})
      .Field("Rabbit", &RewardRabbit::Rabbit)
      .Field("GiftConfettiSound", &RewardRabbit::GiftConfettiSound)
      .Field("GiftHappySound", &RewardRabbit::GiftHappySound)
      .Field("StickerLaughSound", &RewardRabbit::StickerLaughSound);
}

void RewardRabbit::OnCreate() {
  Character::OnCreate();
  RegisterAs(instance);
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &RewardRabbit::ResolutionUpdate);
}

Routine RewardRabbit::StickerCollectRabit(bool isStickerScreen) {
  animationState = State::Sticker;
  // Hidden through the wait, so that she is not seen being turned and moved to her starting place.
  Rabbit->SetActive(false);
  co_await Seconds(2);

  LeanOut();
  Rabbit->anchoredPosition = isStickerScreen ? kStickerPlace : kStampStart;
  if (!isStickerScreen) {
    isStampScreen = true;
    // Until the slide ends, the flag keeps ResolutionUpdate from setting her position, which would
    // clash with the tween.
    tween::Move(Rabbit, Pos, kMoveSeconds).Then(this, [this] { isUpdateRabbitPos = true; });
  }
  // On the stamp screen the slide is already running, so she appears 0.3 s into its 0.5 s and is
  // seen for the last 0.2 s.
  co_await Seconds(0.3f);

  Rabbit->SetActive(true);
  PlayOnce(kPeep);
  Sound(StickerLaughSound);
}

void RewardRabbit::LeanOut() {
  const float scale = FitForScreen().scale;
  Rabbit->rotation = kLeanDegrees;
  // Only x is negated, which mirrors her: a screen in the default class gives {-22, 22}.
  Rabbit->scale = {-scale, scale};
}

void RewardRabbit::Withdraw() {
  tween::Rotate(Rabbit, 0, kMoveSeconds);
  // Takes as long as the turn above, so she is upright by the time she is hidden.
  tween::Move(Rabbit, kBehindBoard, kMoveSeconds).Then(this, [this] {
    Rabbit->SetActive(false);
    Rabbit->anchoredPosition = kParked;
  });
}

void RewardRabbit::ResolutionUpdate() {
  // Kept up to date even while she is hidden, because the next stamp show slides to Pos.
  Pos.x = FitForScreen().stampX;
  if (!isStampScreen || !Rabbit->IsActive()) return;
  LeanOut();
  if (isUpdateRabbitPos) Rabbit->anchoredPosition = Pos;
}

void RewardRabbit::OnAnimationEnd(const std::string& finished) {
  if (animationState == State::Gift) return FollowSkating(finished);
  if (animationState == State::Sticker && finished == kPeep) Withdraw();
}

void RewardRabbit::FollowSkating(const std::string& finished) {
  if (finished == "Sketboard_Loop") {
    PlayOnce(kThrow);
    Sound(GiftConfettiSound, 1);
    Sound(GiftHappySound, 0.6f);
  } else if (finished == kThrow || finished == kKick) {
    // The kick follows itself as well as the throw, so it repeats with no count to end it.
    PlayOnce(kKick);
  }
}

void RewardRabbit::OnAnimationEvent(const std::string& event) {
  if (event != "Confetti_Start") return;
  // Each event sets off one burst per place, measured from her.
  for (const Vec2 place : kConfettiPlaces)
    Instantiate("Particles/prefab/Rabbit/rabbit_throw_confetti", Self())->SetLocalPosition(place);
}

}  // namespace tovin
