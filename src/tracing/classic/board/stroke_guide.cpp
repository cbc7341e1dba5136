#include "tracing/classic/board/stroke_guide.h"

#include "app/settings/constants.h"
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
  const Template& plain = Constants::IsShowModel ? dotOnModel : dotOnBoard;
  std::vector<Vec2> path;
  for (const GuideDot& dot : GuideDotsOf(stroke)) {
    path.push_back(dot.point);
    const Ref<Object> mark = dot.isArrow
                                 ? arrow.InstantiateAs("target_end", stepDots)
                                 : plain.InstantiateAs(fmt::format("d_{}_{}", number, path.size()), stepDots);
    mark->anchoredPosition = dot.point;
    mark->rotation = dot.degrees;
    mark->scale = Vec2::All(dotScale);
    if (dot.isArrow) mark->GetInChildren<Outline>()->SetEnabled(!Constants::IsShowModel);
  }
  StartHand(path);
}

void StrokeGuide::StartHand(const std::vector<Vec2>& path) {
  const bool taps = path.size() == 1;
  HandObjNew->anchoredPosition = path.front();
  HandObjNew->SetActive(Constants::IsShowHelp == 0);
  HandObjNew->At("Image").SetActive(!taps);
  HandObjNew->At("Tap").SetActive(taps);
  if (!taps) tween::Path(HandObjNew, {path.begin() + 1, path.end()}, kHandSeconds);
}

void StrokeGuide::CheckForDisableDots(Vec2 point, float radius) {
  for (const auto& dot : stepDots->ChildList()) {
    if (dot->IsActiveSelf() && Distance(dot->anchoredPosition, point) < radius) dot->SetActive(false);
  }
}

void StrokeGuide::Clear() {
  Destroy(stepDots);
  tween::Kill(HandObjNew);
  HideHand();
}

}  // namespace tovin
