/*
 * Draws what tracing leaves behind: a trail with a cap at both ends for a drawn stroke, a mark for
 * a tap and, if the setting is on, a model of the whole letter. Prepare fixes the look and widths
 * that the other methods use. BeginStroke then builds a stroke's trail and makes it the current
 * one, which ExtendTo lengthens; trails of earlier strokes stay in place as children, no longer
 * touched. Vanish animates all of them away together.
 */
#include "tracing/vehicle/strokes/track_layer.h"

#include "app/display/resolution_detector.h"
#include "app/settings/child_settings.h"
#include "engine/animation/tween.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "localisation/ui_language.h"
#include "tracing/vehicle/strokes/track_band.h"

namespace tovin {
namespace {

constexpr int kFirstSortingOrder = 5;
constexpr float kWiderRails = 1.2f;
constexpr float kTapMarkInPens = 1.25f;
constexpr float kSwell = 1.1f;
constexpr float kSwellSeconds = 0.15f;
constexpr float kShrinkSeconds = 0.35f;

// Devanagari's fine pen would make the rails hard to make out.
bool NeedsWiderRails() {
  const ScreenType screen = ResolutionDetector::ScreenClass();
  const bool isTall = screen == ScreenType::NearSquare || screen == ScreenType::ExtraTall ||
                      screen == ScreenType::Tall || screen == ScreenType::NormalTall;
  const std::string& language = uiLanguage;
  // Widens on the other screen classes only, and by the interface's language, not the letter's.
  return !isTall && (language == "HI" || language == "MR" || language == "NE");
}

void SwellAndShrink(Object& object, Tween swell, Tween shrink) {
  tween::Sequence(object).Append(swell).Append(shrink.Ease(Ease::InBack));
}

}  // namespace

TOVIN_COMPONENT(TrackLayer);

// Stroke 1 gets 7 and stroke 2 gets 9, so later strokes lie over earlier ones and one order stays
// free between them.
int TrackLayer::SortingOrderOf(int stroke) { return kFirstSortingOrder + 2 * stroke; }

void TrackLayer::Prepare(const LetterPaths& letter, const TrackAndTraceData& look) {
  Clear();
  look_ = look;
  penWidth_ = letter.penWidth;
  // With a pen of 40 and a look of width 1, widened rails come to 48. The model keeps the plain
  // pen width.
  width_ = penWidth_ * look.width * (look.name == TraceTheme::Train && NeedsWiderRails() ? kWiderRails : 1);
  if (!ChildSettings::showModel) return;
  for (const StrokePath& stroke : letter.strokes) ShowModel(stroke);
}

void TrackLayer::ShowModel(const StrokePath& stroke) {
  Object& model = Object::Create("Model", Self());
  if (stroke.IsTap()) {
    model.anchoredPosition = stroke.dots.front();
    model.sizeDelta = Vec2::All(penWidth_);
    Image& spot = model.Add<Image>();
    spot.sprite = Sprite::Load("kit/disc");
    spot.colour = look_.modelColour;
    return;
  }
  TrackBand& band = model.Add<TrackBand>();
  band.colour = look_.modelColour;
  band.thickness = penWidth_;
  band.roundEnds = true;
  band.Follow(stroke.spline);
}

void TrackLayer::BeginStroke(int stroke, const Spline& spline) {
  _spline = spline;
  Object& trail =
      *Instantiate(look_.name == TraceTheme::Water ? "TrailRenderer_water" : "TrailRenderer", Self());
  // Kept for ExtendTo, which has to lengthen all the bands of the trail together.
  bands_ = trail.GetAllInChildren<TrackBand>();
  for (const Ref<TrackBand>& band : bands_) band->thickness = width_;

  TrackBand& surface = *trail.Get<TrackBand>();
  surface.sprite = look_._material;
  surface.sorting = Sorting::At(SortingOrderOf(stroke));
  // One copy of the picture keeps its proportions at the full width: a 200 by 100 sprite on a
  // width of 60 repeats every 120. The sprite must be set before this.
  surface.period = width_ * surface.sprite.Size().x / surface.sprite.Size().y;
  TrackBand& verge = *trail.Get<TrackBand>("Verge");
  verge.sprite = look_.vergeMaterial;
  verge.colour = look_.vergeColour;
  // Shares the surface's period, so that both pictures repeat in step even if their proportions
  // differ.
  verge.period = surface.period;

  line_Start = MakeCap(fmt::format("start_{}", stroke), stroke);
  line_End = MakeCap(fmt::format("end_{}", stroke), stroke);
}

Object& TrackLayer::MakeCap(const std::string& name, int stroke) {
  Object& cap = *Template("start_end_sprite").InstantiateAs(name, Self());
  cap.sizeDelta = Vec2::All(width_);
  // Both caps start out here; ExtendTo moves just the end one.
  cap.anchoredPosition = _spline.Position(0);
  cap.rotation = _spline.Tangent(0).Angle();
  cap.Get<Image>()->sprite = look_._startEndSprite;
  cap.Get<Image>()->sorting = Sorting::At(SortingOrderOf(stroke));
  cap.Get<Image>("Verge")->sprite = look_.vergeCap;
  cap.Get<Image>("Verge")->colour = look_.vergeColour;
  // Hidden until the head first moves, so that an untouched stroke shows no rails.
  cap.SetActive(false);
  return cap;
}

// Needs BeginStroke first. Each band is laid afresh from the start of the spline up to `fraction`,
// so calls do not build on one another.
void TrackLayer::ExtendTo(float fraction) {
  for (const Ref<TrackBand>& band : bands_) band->Follow(_spline, fraction);
  line_Start->SetActive(true);
  line_End->SetActive(true);
  line_End->anchoredPosition = _spline.Position(fraction);
  line_End->rotation = _spline.Tangent(fraction).Angle();
}

void TrackLayer::MarkTap(int stroke, Vec2 point) {
  Object& mark = *look_.tapMark.Instantiate(Self());
  mark.anchoredPosition = point;
  // Wider than the track: 75 for a width of 60.
  mark.sizeDelta = Vec2::All(width_ * kTapMarkInPens);
  mark.Add<Canvas>().sorting = Sorting::At(SortingOrderOf(stroke));
}

// Everything grows by a tenth, then shrinks to nothing, in half a second altogether. Bands change
// thickness, not scale, so they thin out along their line instead of collapsing towards their
// object's origin.
void TrackLayer::Vanish() {
  for (const Ref<TrackBand>& band : Self().GetAllInChildren<TrackBand>()) {
    SwellAndShrink(band->Self(),
                   tween::Field(band, &TrackBand::thickness, band->thickness * kSwell, kSwellSeconds),
                   tween::Field(band, &TrackBand::thickness, 0, kShrinkSeconds));
  }
  for (const Ref<Object>& piece : Self().Children()) {
    // Its band is already being animated above; scaling the piece as well would apply the effect
    // twice.
    if (piece->Get<TrackBand>()) continue;
    SwellAndShrink(*piece, tween::Scale(piece, kSwell, kSwellSeconds),
                   tween::Scale(piece, 0, kShrinkSeconds));
  }
}

}  // namespace tovin
