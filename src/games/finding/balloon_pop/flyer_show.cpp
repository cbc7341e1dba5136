/*
 * Brings a word's picture from a flyer to the centre, has it named, and sends it to the gauge.
 * SpecialAnimation resets the one shared picture and starts Show, which runs the stages in turn
 * and ends with the gauge's burst of bubbles.
 */
#include "games/finding/balloon_pop/flyer_show.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "games/finding/balloon_pop/corner_gauge.h"

namespace tovin {
namespace {

constexpr float kStartScale = 0.33f;
constexpr float kArriveSeconds = 0.5f;
constexpr float kStaySeconds = 3;
constexpr float kLeaveSeconds = 0.6f;

}  // namespace

TOVIN_COMPONENT(FlyerShow);

void FlyerShow::Describe(Schema& schema) {
  schema.Field("gauge", &FlyerShow::gauge_)
      .Field("collection_curve", &FlyerShow::collection_curve)
      .Field("LaughClips", &FlyerShow::LaughClips);
}

void FlyerShow::SpecialAnimation(const LessonWord& word, Vec2 from) {
  // The shrink of an earlier showing may still be running and would fight the scale set below.
  tween::Kill(Picture());
  Picture().Get<Image>("Image")->sprite = word.picture;
  Picture().scale = Vec2::All(kStartScale);
  Picture().SetWorldPosition(from);
  Picture().SetActive(true);
  Start(&FlyerShow::Show, word.phrase);
}

Routine FlyerShow::Show(LetterPhrase phrase) {
  Object& rays = Picture().At("Rays");
  tween::Scale(Picture(), 1, 0.4f).Delay(0.15f);
  tween::MoveLocal(Picture(), Vec2(), kArriveSeconds).Ease(collection_curve);
  co_await Seconds(kArriveSeconds);

  rays.SetActive(true);
  // Started, not awaited, so the picture's stay is kStaySeconds however long the voices take.
  Start(SayLetterAndWord(phrase));
  co_await Seconds(kStaySeconds);

  rays.SetActive(false);
  if (!LaughClips.empty()) PlaySound(Random::Pick(LaughClips));
  tween::MoveWorld(Picture(), gauge_->CornerObjPos(), kLeaveSeconds).Ease(collection_curve);
  // Ends after 0.2 + 0.55 = 0.75 s, a little later than the 0.6 s flight, so the picture is hidden
  // here and not at the end of the routine.
  tween::Scale(Picture(), 0, 0.55f).Delay(0.2f).Ease(Ease::InQuad).Then(this, [this] {
    Picture().SetActive(false);
  });
  co_await Seconds(kLeaveSeconds);
  gauge_->TurnOnParticle();
}

}  // namespace tovin
