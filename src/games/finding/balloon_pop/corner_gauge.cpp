/*
 * Slides a dial into the corner, takes in the big letter and fills the rim as popped letters
 * arrive. OrientationBasedCalculations turns the screen's shape into a resting place and a full
 * fill, which the slide and the rim then use. The last share and whether the dial is in are
 * remembered, so a change of layout can redraw and move it. Prepare comes before
 * moveObjectToCorner, whose last step brings back the letter that Prepare hid.
 */
#include "games/finding/balloon_pop/corner_gauge.h"

#include "app/display/resolution_detector.h"
#include "characters/effects/curved_mover.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "games/finding/balloon_pop/rising_balloon.h"

namespace tovin {
namespace {

// Only part of the rim is on the screen, and the fill runs over just that part.
struct Placing {
  Vec2 position;
  Vec2 letter;
  float fillRotation;
  int fillOrigin;
  float fullFill;
};
constexpr Placing kInCorner{{-79, 75}, {20, -15}, -25, 0, 0.41f};
constexpr Placing kBesideNotch{{0, 75}, {0, -15}, -27, 3, 0.67f};
constexpr Vec2 kAway{-300, 300};

constexpr float kTileFlightSeconds = 0.75f;
constexpr float kFillSeconds = 0.5f;

}  // namespace

TOVIN_COMPONENT(CornerGauge);

void CornerGauge::Describe(Schema& schema) {
  schema.Field("objectMoveCorner", &CornerGauge::objectMoveCorner)
      .Field("allCollectSound", &CornerGauge::allCollectSound)
      .Field("lastObjectCollectedSound", &CornerGauge::lastObjectCollectedSound)
      .Field("AddinBarAudio", &CornerGauge::AddinBarAudio);
}

void CornerGauge::OrientationBasedCalculations() {
  const Placing& placing = ResolutionDetector::HasNotch() ? kBesideNotch : kInCorner;
  CornerCircleMovePos = placing.position;
  fullFill_ = placing.fullFill;
  // Popped letters fly to the origin of Flights, so it must share the letter's offset or they
  // would land beside it.
  cornerLetterTxt().anchoredPosition = Flights().anchoredPosition = placing.letter;
  Object& fill = Self().At("Dial/Fill_Image");
  fill.rotation = placing.fillRotation;
  fill.Get<Image>()->fillOrigin = placing.fillOrigin;
  fillProgressBarUpdate();
  if (isIn_) tween::Move(this, CornerCircleMovePos, 0.55f);
}

Vec2 CornerGauge::CornerObjPos() const {
  const Object& screen = *Self().Parent();
  const Vec2 letter = screen.ToLocal(Flights().WorldPosition());
  // Adds the slide still to come, so a flight can be aimed before the dial has arrived. From kAway
  // to the corner that is (-79 + 300, 75 - 300) = (221, -225); at rest it is zero.
  return screen.ToWorld(letter + CornerCircleMovePos - Self().anchoredPosition);
}

void CornerGauge::Prepare(const std::string& letter) {
  cornerLetterTxt().Get<Text>()->text = letter;
  cornerLetterTxt().scale = {0, 0};
  share_ = 0;
  fillProgressBarUpdate();
}

Routine CornerGauge::moveObjectToCorner(Ref<Object> numberContainer) {
  for (const auto& tile : numberContainer->Children()) tween::Fade(tile->At("letter-shadow"), 0, 0.1f);
  PlaySound(objectMoveCorner);
  tween::PunchScale(numberContainer->Child(0), 0.18f, kTileFlightSeconds, 1);
  co_await Seconds(0.2f);

  // Set before the slide, so that a change of layout on the way sends the dial on to its new
  // place.
  isIn_ = true;
  tween::Move(this, CornerCircleMovePos, 0.6f);
  numberContainer->Get<CurvedMover>()->startAnimation(numberContainer->WorldPosition(), CornerObjPos(), 0);
  co_await tween::Scale(numberContainer, 0.2f, kTileFlightSeconds);

  numberContainer->SetActive(false);
  Sparkle("BalloonPop/Twinkle");
  tween::Scale(cornerLetterTxt(), 1, 0.25f).From(0.7f).Ease(Ease::OutBack);
}

void CornerGauge::Collect(float share) {
  share_ = share;
  fillProgressBarUpdate();
  tween::PunchScale(Self().At("Dial"), 0.03f, 0.5f, 1);
  tween::PunchScale(cornerLetterTxt(), 0.25f, 0.4f, 1);
  if (share < 1) {
    PlaySound(allCollectSound);
    Sparkle("BalloonPop/Twinkle");
  } else {
    PlaySound(lastObjectCollectedSound);
    fillCompleteParticleShow();
  }
}

void CornerGauge::fillProgressBarUpdate() {
  Object& fill = Self().At("Dial/Fill_Image");
  // Letters can arrive less than kFillSeconds apart; without this, two tweens would pull at the
  // rim at once.
  tween::Kill(fill);
  // With half the letters in, the fill is 0.41 * 0.5 = 0.205 in the corner and 0.67 * 0.5 = 0.335
  // beside a notch.
  tween::Fill(fill, fullFill_ * share_, kFillSeconds);
}

void CornerGauge::TurnOnParticle() {
  PlaySound(AddinBarAudio);
  Sparkle("Particles/bubble_Pop");
}

void CornerGauge::GiveUpLetter() {
  cornerLetterTxt().scale = {0, 0};
  fillCompleteParticleShow();
}

void CornerGauge::fillCompleteParticleShow() { Sparkle("Effects/Stars"); }

void CornerGauge::Sparkle(const char* effect) {
  Instantiate(effect, Self())->anchoredPosition = Flights().anchoredPosition;
}

void CornerGauge::ClearFlights() {
  for (const auto& letter : Flights().GetAllInChildren<RisingBalloon>()) letter->DistroyMe();
}

void CornerGauge::hideCornerProgress() {
  // Cleared as the dial leaves, or a later change of layout would slide it back in.
  isIn_ = false;
  tween::Move(this, kAway, 1);
}

}  // namespace tovin
