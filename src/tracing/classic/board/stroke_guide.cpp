/*
 * Lays out one stroke's dots and sends a hand along them. DotPlaceAndHandAnim clears the last
 * stroke, makes the dots under a parent of their own and keeps their points in path_, which the
 * hand then follows. Clear empties path_, and that alone keeps ShowTheWayAgain from starting the
 * hand with no stroke to show.
 */
#include "tracing/classic/board/stroke_guide.h"

#include "app/settings/child_settings.h"
#include "engine/animation/tween.h"
#include "engine/render/outline.h"
#include "engine/scene/schema.h"
#include "tracing/common/guide_dots.h"

namespace tovin {
namespace {

constexpr float kHandSeconds = 3;

}  // namespace

TOVIN_COMPONENT(StrokeGuide);

void StrokeGuide::Describe(Schema& schema) {
  schema.Field("HandObjNew", &StrokeGuide::HandObjNew)
      .Field("dotOnModel", &StrokeGuide::dotOnModel)
      .Field("dotOnBoard", &StrokeGuide::dotOnBoard)
      .Field("arrow", &StrokeGuide::arrow);
}

void StrokeGuide::DotPlaceAndHandAnim(const LetterStroke& stroke, int number, float dotScale) {
  Clear();
  stepDots = Object::Create(fmt::format("LineP_{}", number), Self());
  const Template& plain = ChildSettings::showModel ? dotOnModel : dotOnBoard;
  path_.clear();
  for (const GuideDot& dot : GuideDotsOf(stroke)) {
    path_.push_back(dot.point);
    // The point is already in path_, so names count from 1: the second dot of stroke 3 is d_3_2.
    const Ref<Object> mark =
        dot.isArrow ? arrow.InstantiateAs("target_end", stepDots)
                    : plain.InstantiateAs(fmt::format("d_{}_{}", number, path_.size()), stepDots);
    mark->anchoredPosition = dot.point;
    mark->rotation = dot.degrees;
    mark->scale = Vec2::All(dotScale);
    if (dot.isArrow) mark->GetInChildren<Outline>()->SetEnabled(!ChildSettings::showModel);
  }
  StartHand();
}

// Needs at least one point in path_. A single point means a tap, shown by the other picture and
// without a journey.
void StrokeGuide::StartHand() {
  const bool taps = path_.size() == 1;
  tween::Kill(HandObjNew);
  HandObjNew->anchoredPosition = path_.front();
  // With help off the hand still makes its journey, only unseen.
  HandObjNew->SetActive(ChildSettings::showHelp == 0);
  HandObjNew->At("Image").SetActive(!taps);
  HandObjNew->At("Tap").SetActive(taps);
  if (!taps)
    tween::Path(HandObjNew, {path_.begin() + 1, path_.end()}, kHandSeconds)
        .Then(this, &StrokeGuide::RestAtStart);
}

// Left at the end, it would invite the child to start there, where no stroke begins.
void StrokeGuide::RestAtStart() { HandObjNew->anchoredPosition = path_.front(); }

void StrokeGuide::ShowTheWayAgain() {
  if (path_.empty() || ChildSettings::showHelp != 0 || tween::IsTweening(HandObjNew)) return;
  StartHand();
}

void StrokeGuide::CheckForDisableDots(Vec2 point, float radius) {
  for (const auto& dot : stepDots->ChildList()) {
    // Dots are hidden rather than destroyed, and stay so until the next stroke replaces the whole
    // row.
    if (dot->IsActiveSelf() && Distance(dot->anchoredPosition, point) < radius) dot->SetActive(false);
  }
}

void StrokeGuide::Clear() {
  Destroy(stepDots);
  path_.clear();
  tween::Kill(HandObjNew);
  HideHand();
}

}  // namespace tovin
