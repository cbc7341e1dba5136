/*
 * Turns the notation for one stroke into a row of points that draws as a smooth line. Words are
 * taken from left to right and become knots, some of which have a heading. The other headings are
 * chosen next, since a curve needs one at both ends; then each curved piece is sampled as a cubic,
 * while a straight one adds only its end. Corners are looked for last, in the finished points.
 * Input that does not fit stops the reading with an error that blames the line.
 */
#include "content/letters/stroke_path.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "engine/core/strings.h"

namespace tovin::tool {
namespace {

constexpr float kLargestNumber = 2000;
constexpr float kSampleGap = 4;
constexpr float kArcStepDegrees = 30;
constexpr float kSharpestTurnDegrees = 40;
// The handle of a cubic that draws a quarter of an ellipse, as a share of the radius.
constexpr float kQuarterHandle = 0.5523f;

// A point that the line passes through.
struct Knot {
  Vec2 at;
  // Of unit length, because curve handles are multiples of it; empty until it is read or chosen.
  std::optional<Vec2> heading;
  // Tells of the piece that ends at this knot, not of the one that leaves it.
  bool reachedStraight = false;
};

// Signed, in radians; the vectors need not be of unit length.
float AngleBetween(Vec2 from, Vec2 to) { return std::atan2(Cross(from, to), Dot(from, to)); }

std::optional<Vec2> ReadHeading(Words& words) {
  if (words.Accept("up")) return Vec2(0, 1);
  if (words.Accept("down")) return Vec2(0, -1);
  if (words.Accept("left")) return Vec2(-1, 0);
  if (words.Accept("right")) return Vec2(1, 0);
  return std::nullopt;
}

// Cuts the arc into equal steps of at most 30 degrees and gives each knot the ellipse's own
// direction there. From 90 to -90 the sweep is -180, which makes six steps and seven knots, and
// its sign turns the headings to match.
std::vector<Knot> ReadArc(Words& words) {
  const Vec2 centre = words.Point();
  const Vec2 radii = words.Point();
  const float from = words.Number();
  const float sweep = words.Number() - from;
  if (sweep == 0 || radii.x <= 0 || radii.y <= 0) words.Fail("the arc has no size");
  const int steps = int(std::ceil(std::abs(sweep) / kArcStepDegrees));
  std::vector<Knot> knots;
  for (int step = 0; step <= steps; ++step) {
    const Vec2 outwards = Direction(from + sweep * step / steps);
    knots.push_back({centre + outwards * radii, (outwards.Perpendicular() * radii * sweep).Normalised()});
  }
  return knots;
}

std::vector<Knot> ReadKnots(Words& words) {
  std::vector<Knot> knots;
  do {
    const bool straight = !knots.empty() && words.Accept("--");
    if (!knots.empty() && !straight && !words.Accept(".."))
      words.Fail("expected '--' or '..' between points");
    // The braces make sure that the point is read before its heading; the arguments of a call have
    // no such order.
    std::vector<Knot> more =
        words.Accept("arc") ? ReadArc(words) : std::vector{Knot{words.Point(), ReadHeading(words)}};
    // Only the way to an arc's first knot can be straight; the knots within it are joined by
    // curves.
    more.front().reachedStraight = straight;
    if (!knots.empty() && Distance(knots.back().at, more.front().at) < 1) words.Fail("a point is repeated");
    knots.insert(knots.end(), more.begin(), more.end());
  } while (!words.Done());
  return knots;
}

// A curve runs on from a straight line without a kink, and otherwise bends like a circle through its
// neighbours.
void ChooseHeadings(std::vector<Knot>& knots) {
  // Needs at least two knots. The inner ones go first, because the ends take their headings from
  // them.
  const size_t last = knots.size() - 1;
  const auto chord = [&knots](size_t from) { return knots[from + 1].at - knots[from].at; };
  for (size_t i = 1; i < last; ++i) {
    if (knots[i].heading) continue;
    const Vec2 in = chord(i - 1), out = chord(i);
    // Each direction is weighted by the other chord's length, so the shorter chord counts for
    // more: 30,0 and then 0,10 give 10,30, the tangent of the circle through the three points.
    const Vec2 round = in.Normalised() * out.Length() + out.Normalised() * in.Length();
    knots[i].heading = (knots[i].reachedStraight       ? in
                        : knots[i + 1].reachedStraight ? out
                                                       : round)
                           .Normalised();
  }
  // Reflects the neighbour's heading in the chord, so the piece bends evenly: along 1,0 a heading
  // of 0.6,0.8 gives 0.6,-0.8. Two knots without headings give a straight line.
  const auto mirror = [](Knot& end, const Knot& neighbour, Vec2 along) {
    const Vec2 heading = neighbour.heading.value_or(along);
    if (!end.heading) end.heading = along * (2 * Dot(heading, along)) - heading;
  };
  mirror(knots[0], knots[1], chord(0).Normalised());
  mirror(knots[last], knots[last - 1], chord(last - 1).Normalised());
}

// Hobby's rule for the length of a pleasing handle, as a share of the chord.
float HandleShare(float near, float far) {
  const float bulge = std::sqrt(2.f) * (std::sin(near) - std::sin(far) / 16) *
                      (std::sin(far) - std::sin(near) / 16) * (std::cos(near) - std::cos(far));
  return std::min(2.f, (2 + bulge) / (3 * (1 + 0.618f * std::cos(near) + 0.382f * std::cos(far))));
}

void AddCurve(Stroke& stroke, const Knot& from, const Knot& to) {
  const Vec2 chord = to.at - from.at, out = *from.heading, in = *to.heading;
  const float leaving = AngleBetween(chord, out), arriving = AngleBetween(in, chord);
  // Between level and upright headings the curve is a quarter of an ellipse. From 110,400 going
  // right to 210,300 going down, both handles are about 55.2, ending near 165.2,400 and 210,355.2.
  const bool quarter = out.x * out.y == 0 && Dot(out, in) == 0 && Dot(chord, out) > 0 && Dot(chord, in) > 0;
  const float outHandle =
      quarter ? Dot(chord, out) * kQuarterHandle : chord.Length() * HandleShare(leaving, arriving);
  const float inHandle =
      quarter ? Dot(chord, in) * kQuarterHandle : chord.Length() * HandleShare(arriving, leaving);
  const Vec2 a = from.at + out * outHandle, b = to.at - in * inHandle;
  // Starts at step 1 because the stroke already holds the first point. Chord and handle only
  // estimate the length: 141.4 + 55.2 gives 50 steps.
  const int steps = int(std::ceil((chord.Length() + outHandle) / kSampleGap));
  for (int step = 1; step <= steps; ++step) {
    const float t = float(step) / steps;
    const Vec2 middle = Lerp(a, b, t);
    stroke.push_back(Lerp(Lerp(Lerp(from.at, a, t), middle, t), Lerp(middle, Lerp(b, to.at, t), t), t));
  }
}

// Compares neighbouring segments, so joins between pieces are tested as well: two straight lines
// that meet at a right angle turn by 90 degrees and are refused.
void RefuseCorners(const Stroke& stroke, const Words& words) {
  for (size_t i = 1; i + 1 < stroke.size(); ++i) {
    const float turn = Degrees(AngleBetween(stroke[i] - stroke[i - 1], stroke[i + 1] - stroke[i]));
    if (std::abs(turn) <= kSharpestTurnDegrees) continue;
    words.Fail(fmt::format("there is a corner at {:.0f},{:.0f}: round it, or begin a new stroke there",
                           stroke[i].x, stroke[i].y));
  }
}

std::optional<float> ParseMeasure(std::string_view text) {
  const std::optional<float> number = ParseFloat(text);
  // A comparison with NaN is false, so NaN is refused along with numbers that are too large.
  return number && std::abs(*number) <= kLargestNumber ? number : std::nullopt;
}

}  // namespace

bool Words::Accept(std::string_view word) {
  if (Done() || words_[next_] != word) return false;
  ++next_;
  return true;
}

std::string Words::Take(std::string_view expected) {
  if (Done()) Fail(fmt::format("expected {} at the end of the line", expected));
  return words_[next_++];
}

float Words::Number() {
  const std::string word = Take("a number");
  const std::optional<float> number = ParseMeasure(word);
  if (!number) Fail(fmt::format("expected a number, not '{}'", word));
  return *number;
}

Vec2 Words::Point() {
  const std::string word = Take("a point");
  const std::vector<std::string> sides = Split(word, ',');
  const std::optional<float> x = ParseMeasure(sides.front()), y = ParseMeasure(sides.back());
  // The first and last sides alone would let 1,2,3 pass, and without a comma they are the same
  // side, so the sides are counted too.
  if (sides.size() != 2 || !x || !y) Fail(fmt::format("expected a point such as 120,400, not '{}'", word));
  return {*x, *y};
}

void Words::ExpectEnd() {
  if (!Done()) Fail(fmt::format("did not expect '{}'", words_[next_]));
}

Stroke ReadStrokePath(Words& words) {
  std::vector<Knot> knots = ReadKnots(words);
  if (knots.size() < 2) words.Fail("a stroke needs two points; write 'tap' before a dot");
  ChooseHeadings(knots);
  Stroke stroke{knots[0].at};
  for (size_t i = 1; i < knots.size(); ++i) {
    if (knots[i].reachedStraight) {
      stroke.push_back(knots[i].at);
    } else {
      AddCurve(stroke, knots[i - 1], knots[i]);
    }
  }
  RefuseCorners(stroke, words);
  return stroke;
}

float LengthOf(const Stroke& stroke) {
  float length = 0;
  for (size_t i = 1; i < stroke.size(); ++i) length += Distance(stroke[i - 1], stroke[i]);
  return length;
}

// Gives the last point for a distance beyond the end. The strict comparison skips segments of no
// length, which would divide by 0.
Vec2 PointAlong(const Stroke& stroke, float distance) {
  for (size_t i = 1; i < stroke.size(); ++i) {
    const float step = Distance(stroke[i - 1], stroke[i]);
    if (distance < step) return Lerp(stroke[i - 1], stroke[i], distance / step);
    distance -= step;
  }
  return stroke.back();
}

}  // namespace tovin::tool
