/*
 * Places, animates and recolours one letter balloon of the matching board. Deal shows it whole in
 * its row and starts the bob; from a press it either goes back to bobbing through SnapBack or ends
 * in Burst, which swaps the balloon for the done mark. Bob, swelling and wave are tweens on the
 * same object, so the return to the row kills them before it sets a place. Row and column also
 * decide the way it bobs and its turn in the wave.
 */
#include "games/matching/match_letter/letter_holder.h"

#include "app/common/letter_case.h"
#include "app/display/resolution_detector.h"
#include "characters/effects/balloon_burst.h"
#include "engine/core/random.h"
#include "engine/render/outline.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "games/common/balloon_skin.h"
#include "localisation/text/texts.h"

namespace tovin {
namespace {

constexpr float kUnit = 64;  // Canvas units to a world unit.
constexpr float kColumnX[] = {-139, 73, 290};
constexpr float kTopY = 112;
constexpr float kBottomY = -158;
constexpr float kFurthestBob = 0.55f;
constexpr float kSlowestBob = 2;
constexpr int kBurstMode = 3;
constexpr Colour kMatchedInk = Colour::Hex(0x0A5094);

struct Anchors {
  float top;
  float bottom;
  float columns[3];
};

// These are fixed world positions for each class of screen, so a line's end stays put while the
// balloon bobs.
Anchors AnchorsForDisplay() {
  switch (ResolutionDetector::ScreenClass()) {
    case ScreenType::NearSquare: return {1.37f, -1.6f, {-1.29f, 0.59f, 2.75f}};
    case ScreenType::ExtraTall: return {1.75f, -1.95f, {-1.7f, 0.95f, 3.65f}};
    case ScreenType::Tall: return {1.95f, -2.2f, {-1.85f, 1, 3.85f}};
    default: return {2.3f, -2.6f, {-2.15f, 1.15f, 4.5f}};
  }
}

}  // namespace

TOVIN_COMPONENT(LetterHolder);

void LetterHolder::Describe(Schema& schema) {
  schema.Field("topRow", &LetterHolder::topRow_).Field("column", &LetterHolder::column_);
}

void LetterHolder::Deal(const std::string& capital, const BalloonColour& colour) {
  capital_ = capital;
  matched_ = false;
  ShowWords(*Self().Get<Text>("Letter"), topRow_ ? capital : CaseConversion::CustomLower(capital));
  ShowLetterAs(Colour::Hex(0xFFFFFF), true);
  Self().Get<Outline>("Letter")->colour = colour.rim;
  Balloon().Get<BalloonSkin>()->Paint(colour);
  Balloon().SetActive(true);
  // A mark still growing, or waiting out its delay, would otherwise appear on the new balloon.
  tween::Kill(DoneMark());
  DoneMark().scale = {0, 0};
  ResetPosition();
  Bob(topRow_ ? 0.4f : 0.45f, 1.5f);
}

Vec2 LetterHolder::Anchor() const {
  const Anchors anchors = AnchorsForDisplay();
  return {anchors.columns[column_ - 1], topRow_ ? anchors.top : anchors.bottom};
}

void LetterHolder::Bob(float shortest, float quickest) {
  const float distance = Random::Range(shortest, kFurthestBob) * kUnit;
  const float seconds = Random::Range(quickest, kSlowestBob);
  tween::MoveY(Self(), topRow_ ? distance : -distance, seconds).Relative().Ease(Ease::Linear).Yoyo();
}

void LetterHolder::Inflate() {
  tween::Scale(Self(), 1.2f, 1).Ease(Ease::OutExpo);
  ShowStar();
  tween::Scale(star_, 1.25f, 0.5f).Ease(Ease::OutExpo);
}

void LetterHolder::ShowStar() {
  if (star_) return;
  star_ = Template("Particles/prefab/match/Selection").InstantiateAs(Self().name + "_star", Self());
  star_->SetSiblingIndex(1);  // Over the balloon, under its letter.
}

void LetterHolder::SnapBack() {
  RemoveStar();
  // The effect takes the place where the balloon was held, so it is made before the return to the
  // row. The scale is left alone there, which lets the elastic tween start from the swollen size.
  Instantiate("Particles/prefab/match/Elastic", Self().Parent())->SetLocalPosition(Self().LocalPosition());
  ReturnToRow();
  tween::Scale(Self(), 1, 1.5f).Ease(Ease::OutElastic);
  Bob(0.4f, 1);
}

void LetterHolder::Burst(float doneMarkDelay) {
  matched_ = true;
  RemoveStar();
  ResetPosition();
  ShowLetterAs(kMatchedInk, false);
  if (BalloonBurst::Instance) BalloonBurst::Instance->spawnBalloonParticle(Balloon(), kBurstMode, Self());
  Balloon().SetActive(false);
  tween::Scale(DoneMark(), 1, 1).Delay(doneMarkDelay).Ease(Ease::OutExpo);
}

void LetterHolder::Wiggle() { tween::Scale(Self(), 0.9f, 0.85f).From(1).Ease(Ease::InElastic).Yoyo(2); }

// Column 3 starts at once, column 2 after 0.35 seconds and column 1 after 0.7. Each takes half a
// second up and half a second down, so the whole wave lasts 1.7 seconds.
void LetterHolder::Wave() {
  constexpr float kSeconds = 0.5f;
  constexpr float kColumnLag = 0.35f;
  const auto step = [this](float scale, float rise, float delay) {
    tween::Scale(Self(), scale, kSeconds).Ease(Ease::Linear).Delay(delay);
    tween::MoveY(Self(), (topRow_ ? kTopY : kBottomY) + rise, kSeconds).Ease(Ease::OutSine).Delay(delay);
  };
  const float start = (3 - column_) * kColumnLag;
  step(1.2f, 0.5f * kUnit, start);
  step(1, 0, start + kSeconds);
}

void LetterHolder::ResetPosition() {
  ReturnToRow();
  Self().scale = {1, 1};
}

// Columns count from 1. A bob left running would move the balloon off again.
void LetterHolder::ReturnToRow() {
  tween::Kill(Self());
  Self().anchoredPosition = {kColumnX[column_ - 1], topRow_ ? kTopY : kBottomY};
}

void LetterHolder::ShowLetterAs(Colour colour, bool outlined) {
  Self().Get<Text>("Letter")->colour = colour;
  Self().Get<Outline>("Letter")->SetEnabled(outlined);
}

}  // namespace tovin
