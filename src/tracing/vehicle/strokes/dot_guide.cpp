#include "tracing/vehicle/strokes/dot_guide.h"

#include "app/settings/child_settings.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/canvas.h"
#include "engine/render/outline.h"
#include "engine/scene/schema.h"
#include "games/common/voices.h"
#include "tracing/vehicle/strokes/track_layer.h"

namespace tovin {
namespace {

constexpr float kDotGapSeconds = 0.1f;
constexpr int kOverEndButton = 59;
constexpr float kDotScale = 1.3f;
constexpr float kPopSeconds = 0.25f;
constexpr float kHandSeconds = 3;

Ref<Object> HiddenCopy(const Template& source, Object& parent, Vec2 point, float scale) {
  const Ref<Object> placed = source.BuildInactive(parent);
  placed->anchoredPosition = point;
  placed->scale = Vec2::All(scale);
  return placed;
}

Ref<Object> PlaceEndTarget(Object& row, const std::vector<Vec2>& dots, float scale) {
  const Ref<Object> target = HiddenCopy(Template("UIPrefab/target_EndNew"), row, dots.back(), scale);
  target->name = "target_end";
  target->rotation = (dots.back() - dots[dots.size() - 2]).Angle() + 90;  // It is drawn pointing down.
  target->Add<Canvas>().sorting = Sorting::At(kOverEndButton);
  Object& arrow = target->At("Arrow");
  arrow.anchoredPosition = {};
  arrow.GetOrAdd<Outline>().colour = ChildSettings::showModel ? palette::kWhite : palette::kBlack;
  return target;
}

void PopUp(Object& piece) {
  piece.SetActive(true);
  tween::Scale(piece, 0, kPopSeconds).From().Ease(Ease::OutBack);
}

}  // namespace

Ref<Object> PlaceOnStroke(const Template& source, Object& parent, const Spline& stroke, float fraction,
                          float scale) {
  const Ref<Object> placed = HiddenCopy(source, parent, stroke.Position(fraction), scale);
  placed->rotation = stroke.Tangent(fraction).Angle();
  return placed;
}

TOVIN_COMPONENT(DotGuide);

void DotGuide::Describe(Schema& schema) {
  schema.Field("startButton", &DotGuide::_purpleArrowButtonStart)
      .Field("endButton", &DotGuide::_purpleArrowButtonEnd)
      .Field("hand", &DotGuide::HandObjNew)
      .Field("dotClip", &DotGuide::_dotEntryAudioClip);
}

void DotGuide::SetDotsNew(const LetterPaths& letter) {
  Clear();
  for (const StrokePath& stroke : letter.strokes)
    rows_.push_back(MakeRow(stroke, std::ssize(rows_) + 1, letter.PropScale()));
}

DotGuide::Row DotGuide::MakeRow(const StrokePath& stroke, int number, float scale) {
  Object& root = Object::Create(fmt::format("LineP_{}", number), Self());
  root.Add<Canvas>().sorting = Sorting::At(TrackLayer::SortingOrderOf(number) - 1);

  Row row;
  const Template dot(ChildSettings::showModel ? "UIPrefab/DotNew" : "UIPrefab/Dot1New");
  const size_t plainDots = stroke.dots.size() == 1 ? 1 : stroke.dots.size() - 1;
  for (size_t i = 0; i < plainDots; ++i) {
    row.stepDots.push_back(HiddenCopy(dot, root, stroke.dots[i], scale * kDotScale));
    row.stepDots.back()->Add<Outline>().colour = palette::kWhite;  // It must show on grass, sand and sky.
    row.stepDots.back()->name = fmt::format("d_{}_{}", number, i + 1);
  }
  if (stroke.dots.size() > 1) row.stepDots.push_back(PlaceEndTarget(root, stroke.dots, scale));
  if (stroke.IsTap()) return row;

  row.buttons = {PlaceOnStroke(_purpleArrowButtonStart, root, stroke.spline, 0, scale),
                 PlaceOnStroke(_purpleArrowButtonEnd, root, stroke.spline, 1, scale)};
  row.buttons.front()->name = "start_Dot";
  row.buttons.back()->name = "end_Dot";
  return row;
}

Routine DotGuide::Reveal(int stroke) {
  const Row row = rows_[stroke - 1];
  if (!row.buttons.empty()) PopUp(*row.buttons.front());
  std::vector<Ref<Object>> pieces = row.stepDots;
  pieces.insert(pieces.end(), row.buttons.begin(), row.buttons.end());
  for (const Ref<Object>& piece : pieces) {
    co_await Seconds(kDotGapSeconds);
    if (!piece->IsActiveSelf()) PopUp(*piece);
    PlaySound(_dotEntryAudioClip);
  }
}

void DotGuide::ShowHand(const std::vector<Vec2>& dots) {
  HideHand();
  if (ChildSettings::showHelp != 0) return;
  const bool taps = dots.size() == 1;
  HandObjNew->anchoredPosition = dots.front();
  HandObjNew->At("Image").SetActive(!taps);
  HandObjNew->At("Tap").SetActive(taps);
  HandObjNew->SetActive(true);
  if (!taps) tween::Path(HandObjNew, dots, kHandSeconds).Then(this, &DotGuide::HideHand);
}

void DotGuide::HideHand() {
  tween::Kill(HandObjNew);
  HandObjNew->SetActive(false);
}

void DotGuide::CheckForDisableDots(int stroke, Vec2 point, float radius) {
  for (const Ref<Object>& dot : rows_[stroke - 1].stepDots) {
    if (Distance(dot->anchoredPosition, point) < radius) dot->SetActive(false);
  }
}

void DotGuide::Dismiss(int stroke) {
  HideHand();
  const Row& row = rows_[stroke - 1];
  for (const Ref<Object>& dot : row.stepDots) dot->SetActive(false);
  for (const Ref<Object>& button : row.buttons) button->Get<Animator>()->Play("Exit");
}

void DotGuide::Clear() {
  HideHand();
  rows_.clear();
  Self().DestroyChildren();
}

}  // namespace tovin
