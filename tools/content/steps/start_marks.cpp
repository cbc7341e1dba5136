#include "content/steps/start_marks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tovin::tool {
namespace {

constexpr float kAhead = 40;  // How far along a stroke its heading is taken, in the letter's units.
constexpr float kApart = 3;   // How strongly numbers of strokes that start together push apart.
constexpr int kTurns = 8;  // Places tried on each side of behind the start, an eighth of a half turn apart.
constexpr int kRings = 4;  // Distances tried, each a little further out.
constexpr float kRingStep = kLabelRadius * 0.75f;
constexpr float kArrowApart = 40;  // Between two arrows' middles, in pixels.
constexpr float kRingCost = 1.5f;  // A step further out costs as much as this many turns.

// How far a point lies from a line through `points`.
float DistanceToLine(Vec2 point, const std::vector<Vec2>& points) {
  float nearest = Distance(point, points[0]);
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 along = points[i] - points[i - 1];
    const float squared = Dot(along, along);
    const float t = squared > 0 ? std::clamp(Dot(point - points[i - 1], along) / squared, 0.f, 1.f) : 0;
    nearest = std::min(nearest, Distance(point, points[i - 1] + along * t));
  }
  return nearest;
}

Vec2 Turned(Vec2 way, float angle) {
  return {way.x * std::cos(angle) - way.y * std::sin(angle),
          way.x * std::sin(angle) + way.y * std::cos(angle)};
}

class Planner {
 public:
  Planner(const Letter& letter, const Placing& at) : letter_(letter), at_(at) {
    for (const Stroke& stroke : letter.strokes) {
      Band band{{}, letter.WidthOf(stroke) * at.scale / 2};
      for (const Vec2 point : stroke) band.points.push_back(at.OnPage(point));
      bands_.push_back(std::move(band));
      starts_.push_back(at.OnPage(stroke[0]));
      const float length = LengthOf(stroke);
      const Vec2 ahead =
          length > 0 ? at.OnPage(PointAlong(stroke, std::min(length, kAhead))) : starts_.back() + Vec2{0, 1};
      headings_.push_back((ahead - starts_.back()).Normalised());
    }
  }

  StartMarks Plan() {
    for (size_t i = 0; i < starts_.size(); ++i) marks_.dots.push_back(StartDot(i));
    for (size_t i = 0; i < starts_.size(); ++i) marks_.labels.push_back(Label(i));
    for (size_t i = 0; i < starts_.size(); ++i) marks_.arrows.push_back(Arrow(i));
    marks_.box = Box();
    return std::move(marks_);
  }

 private:
  struct Band {
    std::vector<Vec2> points;
    float reach;
  };

  // The stroke's start, or a little way along it where that would blot an earlier start's dot.
  Vec2 StartDot(size_t index) const {
    const Stroke& stroke = letter_.strokes[index];
    const auto blots = [&](Vec2 dot) {
      for (const Vec2 other : marks_.dots) {
        const float apart = Distance(dot, other);
        if (apart > kSameStart && apart < 2 * kDotRadius + kDotGap) return true;
      }
      return false;
    };
    Vec2 dot = starts_[index];
    for (float along = 1; blots(dot) && along < LengthOf(stroke) / 2; ++along)
      dot = at_.OnPage(PointAlong(stroke, along));
    return dot;
  }

  // Behind the start, turned away from the strokes that start beside it.
  Vec2 Away(size_t index) const {
    Vec2 away = -headings_[index];
    for (size_t other = 0; other < starts_.size(); ++other) {
      if (other != index && Distance(starts_[index], starts_[other]) < letter_.pen * at_.scale)
        away += (headings_[index] - headings_[other]) * kApart;
    }
    return away.Length() < 0.01f ? Vec2{0, -1} : away.Normalised();
  }

  bool Free(Vec2 centre, size_t index) const {
    for (const Band& band : bands_)
      if (DistanceToLine(centre, band.points) < band.reach + kLabelRadius + kLabelGap) return false;
    const Vec2 own = marks_.dots[index];
    for (const Vec2 dot : marks_.dots) {
      if (Distance(centre, dot) < kDotRadius + kLabelRadius + kLabelGap) return false;
      // Nearest its own dot, so that a parent sees which start a number counts.
      if (dot != own && Distance(centre, dot) < Distance(centre, own) + kLabelRadius) return false;
    }
    for (const Vec2 label : marks_.labels)
      if (Distance(centre, label) < 2 * kLabelRadius + kLabelSpacing) return false;
    return true;
  }

  // The free place nearest to behind the start, as turns and steps further out count.
  Vec2 Label(size_t index) const {
    const Vec2 away = Away(index);
    const Vec2 dot = marks_.dots[index];
    const float nearest = bands_[index].reach + kLabelRadius + kLabelGap;
    Vec2 best = dot + away * nearest;
    float cheapest = std::numeric_limits<float>::max();
    for (int ring = 0; ring < kRings; ++ring) {
      for (int turn = 0; turn <= kTurns; ++turn) {
        for (const int side : {1, -1}) {
          const float cost = turn + ring * kRingCost;
          const Vec2 centre = dot + Turned(away, side * turn * std::numbers::pi_v<float> / kTurns) *
                                        (nearest + ring * kRingStep);
          if (cost < cheapest && Free(centre, index)) {
            best = centre;
            cheapest = cost;
          }
        }
      }
    }
    return best;
  }

  std::optional<float> Arrow(size_t index) const {
    const Stroke& stroke = letter_.strokes[index];
    const float length = LengthOf(stroke);
    if (length < letter_.pen) return std::nullopt;
    const auto clear = [&](float along) {
      for (const float end : {along - kArrowReach, along, along + kArrowReach}) {
        const Vec2 point = at_.OnPage(PointAlong(stroke, end));
        for (const Vec2 dot : marks_.dots)
          if (Distance(point, dot) < kDotRadius + kArrowClearance) return false;
        // Where strokes cross, as in X, their arrows take turns either side of the crossing.
        for (size_t other = 0; other < marks_.arrows.size(); ++other) {
          const std::optional<float> arrow = marks_.arrows[other];
          if (arrow && Distance(point, at_.OnPage(PointAlong(letter_.strokes[other], *arrow))) < kArrowApart)
            return false;
        }
      }
      return true;
    };
    const auto at = [&](float share) { return std::min(length * share, length - 30); };
    for (const float share : {0.55f, 0.45f, 0.65f, 0.35f, 0.75f, 0.25f, 0.85f})
      if (clear(at(share))) return at(share);
    return at(0.55f);
  }

  Rect Box() const {
    const Rect ink = letter_.Ink();
    Vec2 low = at_.OnPage({ink.min.x, ink.Max().y}), high = at_.OnPage({ink.Max().x, ink.min.y});
    for (const Vec2 label : marks_.labels) {
      low = {std::min(low.x, label.x - kLabelRadius), std::min(low.y, label.y - kLabelRadius)};
      high = {std::max(high.x, label.x + kLabelRadius), std::max(high.y, label.y + kLabelRadius)};
    }
    return {low, high - low};
  }

  const Letter& letter_;
  const Placing& at_;
  std::vector<Band> bands_;
  std::vector<Vec2> starts_, headings_;
  StartMarks marks_;
};

}  // namespace

Vec2 Placing::OnPage(Vec2 written) const { return {base.x + written.x * scale, base.y - written.y * scale}; }

StartMarks PlanStartMarks(const Letter& letter, const Placing& at) { return Planner(letter, at).Plan(); }

}  // namespace tovin::tool
