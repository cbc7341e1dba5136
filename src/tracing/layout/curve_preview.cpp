/*
 * Rebuilds a set of coloured lines whenever `dirty` is set: Bezier curves over runs of four child
 * positions, then three splines through all of them. OnFrame clears the old lines first, and
 * AddLine keeps each new line's object in `lines_` so that RemoveLines can destroy it later.
 */
#include "tracing/layout/curve_preview.h"

#include "engine/effects/ribbon.h"
#include "engine/scene/schema.h"
#include "tracing/layout/curves.h"

namespace tovin {
namespace {

constexpr float kLineWidth = 0.2f;
constexpr float kDivisionsPerUnit = 4;
constexpr size_t kFewestForBezier = 5;

}  // namespace

TOVIN_COMPONENT(CurvePreview);

void CurvePreview::Describe(Schema& schema) { schema.Field("tension", &CurvePreview::tension); }

void CurvePreview::OnFrame() {
  if (!dirty) return;
  dirty = false;
  RemoveLines();
  std::vector<Vec2> points;
  for (const Ref<Object>& child : Self().Children()) points.push_back(child->WorldPosition());

  // Neighbouring curves share an end point, so the step is 3: seven children give curves from 0 to
  // 3 and from 3 to 6, and an eighth would be left out.
  for (size_t first = 0; points.size() >= kFewestForBezier && first + 3 < points.size(); first += 3) {
    const CubicBezierCurve curve(points[first], points[first + 1], points[first + 2], points[first + 3]);
    Log("divisions {}", AddLine(fmt::format("CubicBezierCurve_{}", first / 3), curve, palette::kBlue));
  }
  const auto spline = [&](SplineType type) { return SplineCurve(points, false, type, tension); };
  AddLine("CentripetalSpline", spline(SplineType::Centripetal), palette::kCoral);
  AddLine("ChordalSpline", spline(SplineType::Chordal), palette::kGreen);
  AddLine("CatmullromSpline", spline(SplineType::Catmullrom), palette::kAmber);
}

int CurvePreview::AddLine(std::string name, const BaseCurve& curve, Colour colour) {
  // The step count follows the length: 10 units give 40 divisions, hence 41 points.
  const int divisions = int(curve.GetLength() * kDivisionsPerUnit);
  Line& line = Object::Create(std::move(name)).Add<Line>();
  line.points = curve.GetPoints(divisions);
  line.width = kLineWidth;
  line.colour = colour;
  lines_.emplace_back(&line.Self());
  return divisions;
}

void CurvePreview::RemoveLines() {
  for (const Ref<Object>& line : lines_) Destroy(line);
  lines_.clear();
}

}  // namespace tovin
