/*
 * Places and moves one of the game's balloons. Deal undoes whatever the last round left on it, Bob
 * keeps it drifting, Beckon and Wiggle answer idleness and a wrong tap, and Park shrinks it into a
 * corner once it is found. Its slot in the table gives the place and the motion, and the display's
 * shape gives the size and the corner.
 */
#include "games/finding/find_letter/letter_balloon.h"

#include "app/display/resolution_detector.h"
#include "engine/scene/schema.h"
#include "games/common/balloon_skin.h"
#include "localisation/text/texts.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr float kUnit = 64;  // Canvas units to a world unit.
constexpr float kWiggleSeconds = 1.5f;

// bob is a distance from where the balloon hangs, while calmFrom and calmTo are heights. The first
// balloon bobs up by 19.2 units from 58, but after a wrong tap it drifts between 63 and 51.2.
struct Slot {
  bool left;
  float y;
  float bob;
  float beckonDelay;
  // It bobs between these two after a wrong tap.
  float calmFrom;
  float calmTo;
};
constexpr Slot kSlots[] = {{true, 58, 0.3f * kUnit, 0, 63, 0.8f * kUnit},
                           {true, -178, -0.3f * kUnit, 1.5f, -182, -2.7f * kUnit},
                           {false, 75, -0.3f * kUnit, 0.5f, 63, 0.8f * kUnit},
                           {false, -200, 0.3f * kUnit, 1, -182, -2.7f * kUnit}};

struct Fit {
  float scale;
  float parkedScale;
  Vec2 corner;  // In the world.
};

Fit FitForDisplay() {
  switch (ResolutionDetector::ScreenClass()) {
    case ScreenType::NearSquare:
    case ScreenType::ExtraTall: return {0.8f, 0.4f, {-2, 0.2f}};
    case ScreenType::Tall: return {1, 0.5f, {-2.15f, 0.5f}};
    case ScreenType::NormalTall: return {1, 0.5f, {-2.3f, 1.15f}};
    default: return {1, 0.65f, {-3, 2.3f}};
  }
}

float AwayFromNotch() {
  if (!ResolutionDetector::HasNotch()) return 0;
  // Half a world unit towards the middle of the screen if the notch is on the left, and otherwise
  // half a unit to the left.
  return Settings().notchLeft > 0 ? 0.5f : -0.5f;
}

}  // namespace

TOVIN_COMPONENT(LetterBalloon);

void LetterBalloon::Describe(Schema& schema) { schema.Field("number", &LetterBalloon::number_); }

void LetterBalloon::Deal(const std::string& letter, const BalloonColour& colour) {
  letter_ = letter;
  ShowWords(*Self().GetInChildren<Text>(), letter);
  Self().Get<BalloonSkin>()->Paint(colour);
  // A wiggle stopped midway leaves its animator behind, and bobbing never ends by itself, so both
  // are cleared before the balloon is placed.
  StopWiggling();
  tween::Kill(Self());

  const Slot& slot = kSlots[number_ - 1];
  const bool narrow = ResolutionDetector::Aspect() < 1.5f;
  const float x = slot.left ? (narrow ? -100 : -125) : (narrow ? 150 : 175);
  Self().anchoredPosition = {x, slot.y};
  // The found balloon comes back from the card with its parked size and perhaps the card's tilt;
  // this and FitDisplay undo them.
  Self().tilt = {};
  FitDisplay();
  Self().MoveToBack();  // Dealt from the last to the first, each string hangs behind the balloon below.
  Self().SetActive(true);
}

void LetterBalloon::FitDisplay() { Self().scale = {FitForDisplay().scale, FitForDisplay().scale}; }

void LetterBalloon::Bob() {
  Hold();
  bob_ = tween::MoveY(Self(), kSlots[number_ - 1].bob, 1).Relative().Ease(Ease::Linear).Yoyo();
}

void LetterBalloon::Beckon() {
  const float whole = FitForDisplay().scale;
  // Starts from the full size of this display rather than the current one, so repeated beckoning
  // can't shrink the balloon bit by bit. The delays let the balloons beckon in the order 1, 3, 4,
  // 2, half a second apart.
  tween::Scale(Self(), 0.8f * whole, 0.75f)
      .From(whole)
      .Ease(Ease::InElastic)
      .Yoyo(2)
      .Delay(kSlots[number_ - 1].beckonDelay);
}

Routine LetterBalloon::Wiggle(AnimatorController wiggle) {
  const Slot& slot = kSlots[number_ - 1];
  Hold();
  // Brings the balloon to calmFrom during the wiggle, so the drift that follows starts at one end
  // of its range without a jump.
  bob_ = tween::MoveY(Self(), slot.calmFrom, kWiggleSeconds);
  Self().Add<Animator>().SetController(wiggle);
  co_await Seconds(kWiggleSeconds);
  StopWiggling();
  Hold();
  bob_ = tween::MoveY(Self(), slot.calmTo, 2).Ease(Ease::Linear).Yoyo();
}

void LetterBalloon::StopWiggling() {
  if (const Ref<Animator> animator = Self().Get<Animator>()) animator->Remove();
  // The wiggle may end at an angle, and nothing else would set the balloon upright.
  Self().rotation = 0;
}

void LetterBalloon::Park(float moveSeconds) {
  const Fit fit = FitForDisplay();
  tween::Kill(Self());
  tween::Scale(Self(), fit.parkedScale, 0.5f).Ease(Ease::Linear);
  // On a tall display with the notch on the left, the balloon goes to x = -2.15 + 0.5 = -1.65.
  // Only the move follows moveSeconds; the shrinking takes half a second either way.
  tween::MoveWorld(Self(), fit.corner + Vec2(AwayFromNotch(), 0), moveSeconds).Ease(Ease::Linear);
}

}  // namespace tovin
