#include "engine/effects/ribbon_mesh.h"

#include <algorithm>
#include <optional>

namespace tovin {
namespace {

constexpr float kDegreesPerFacet = 12;
constexpr float kSamePoint = 1e-4f;
constexpr int kRowLength = 5;
constexpr size_t kMostSections = 13000;  // Keeps the indices within 16 bits.
// How far along the path, in widths, a corner may pull the inner edge together.
constexpr float kCornerReach = 3;

// A cut across the ribbon.
struct Section {
  Vec2 left, centre, right;
  Vec2 heading;
  float distance;
  Vec2 outwards;  // From the left edge.
};
using Edge = Vec2 Section::*;

std::vector<Vec2> DistinctPoints(std::span<const Vec2> path) {
  std::vector<Vec2> points;
  for (const Vec2 point : path) {
    if (points.empty() || Distance(points.back(), point) > kSamePoint) points.push_back(point);
  }
  return points;
}

std::vector<Section> CutSections(const std::vector<Vec2>& points, float length, const RibbonStyle& style) {
  std::vector<Section> sections;
  float distance = 0;
  for (size_t i = 0; i < points.size() && sections.size() < kMostSections; ++i) {
    const Vec2 centre = points[i];
    const Vec2 in = i > 0 ? centre - points[i - 1] : points[1] - centre;
    const Vec2 out = i + 1 < points.size() ? points[i + 1] - centre : in;
    if (i > 0) distance += in.Length();
    const float halfWidth = Lerp(style.startWidth, style.endWidth, distance / length) / 2;
    const auto cut = [&](Vec2 heading) {
      const Vec2 side = heading.Perpendicular() * halfWidth;
      sections.push_back({centre + side, centre, centre - side, heading, distance, heading.Perpendicular()});
    };
    const float turn = Degrees(std::atan2(Cross(in, out), Dot(in, out)));
    const int facets = static_cast<int>(std::ceil(std::abs(turn) / kDegreesPerFacet));
    if (facets <= 1) {
      cut((in.Normalised() + out.Normalised()).Normalised());
    } else {
      for (int facet = 0; facet <= facets; ++facet) cut(Direction(in.Angle() + turn * facet / facets));
    }
  }
  return sections;
}

std::optional<Vec2> Crossing(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const float slant = Cross(b - a, d - c);
  if (slant == 0) return {};
  const float alongFirst = Cross(c - a, d - c) / slant;
  const float alongSecond = Cross(c - a, b - a) / slant;
  if (alongFirst < 0 || alongFirst > 1 || alongSecond < 0 || alongSecond > 1) return {};
  return Lerp(a, b, alongFirst);
}

// In a turn tighter than half the width the inner edge runs backwards and ties a loop, which would fold the
// picture over itself. Each loop is drawn together into the point where it crosses.
void UntieLoops(std::vector<Section>& sections, Edge edge, float reach) {
  size_t fold = 0;  // The latest section at which the edge ran backwards.
  for (size_t i = 1; i < sections.size(); ++i) {
    const Vec2 from = sections[i - 1].*edge;
    const Vec2 to = sections[i].*edge;
    if (Dot(to - from, sections[i].heading) < 0) {
      fold = i;
      continue;
    }
    if (fold == 0 || sections[i].distance - sections[fold].distance > reach + Distance(from, to)) continue;
    for (size_t j = fold - 1; j > 0 && sections[fold].distance - sections[j].distance <= reach; --j) {
      const auto knot = Crossing(sections[j - 1].*edge, sections[j].*edge, from, to);
      if (!knot) continue;
      for (size_t tied = j; tied < i; ++tied) sections[tied].*edge = *knot;
      break;
    }
  }
}

// Closes an end with a half disc, made of ever narrower sections. `way` is 1 at the end, -1 at the
// start.
std::vector<Section> Cap(const Section& end, float way) {
  constexpr int kFacets = 7;
  const Vec2 side = end.left - end.centre;
  std::vector<Section> cap;
  for (int facet = 1; facet <= kFacets; ++facet) {
    const Vec2 round = Direction(90.f * facet / kFacets);
    const float beyond = way * side.Length() * round.y;
    const Vec2 centre = end.centre + end.heading * beyond;
    cap.push_back({centre + side * round.x, centre, centre - side * round.x, end.heading,
                   end.distance + beyond, end.outwards * round.x + end.heading * (way * round.y)});
  }
  return cap;
}

// Appends a row of vertices and joins it to the row before.
void AddSection(RibbonMesh& mesh, const Section& section, float length, const RibbonStyle& style) {
  const int first = static_cast<int>(mesh.vertices.size());
  const auto add = [&](Vec2 position, float v, Colour colour) {
    // An edge that was drawn into a corner has moved along the path, and the picture must not shear with it.
    const float distance = section.distance + Dot(position - section.centre, section.heading);
    const float u = style.tileLength > 0 ? distance / style.tileLength : Clamp01(distance / length);
    mesh.vertices.push_back({position, style.offset + Vec2(u, v), colour});
  };
  const Vec2 fringe = section.outwards * style.fringe;
  const Vec2 forwards = section.heading * Dot(fringe, section.heading);
  // Keeps a repeating picture's far edge from bleeding in.
  const float inset = style.fringe / std::max({style.startWidth, style.endWidth, 2 * style.fringe});
  add(section.left + fringe, 1 - inset, style.colour.WithAlpha(0));
  add(section.left, 1 - inset, style.colour);
  add(section.centre, 0.5f, style.colour);
  add(section.right, inset, style.colour);
  add(section.right - fringe + forwards * 2, inset, style.colour.WithAlpha(0));
  for (int here = first; first > 0 && here + 1 < first + kRowLength; ++here) {
    const int before = here - kRowLength;
    for (const int corner : {before, before + 1, here, here, before + 1, here + 1}) {
      mesh.indices.push_back(static_cast<uint16_t>(corner));
    }
  }
}

}  // namespace

RibbonMesh BuildRibbon(std::span<const Vec2> path, const RibbonStyle& style) {
  const std::vector<Vec2> points = DistinctPoints(path);
  if (points.size() < 2) return {};
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);

  std::vector<Section> sections = CutSections(points, length, style);
  for (const Edge edge : {&Section::left, &Section::right}) {
    UntieLoops(sections, edge, kCornerReach * std::max(style.startWidth, style.endWidth));
  }
  if (style.roundEnds) {
    const std::vector<Section> start = Cap(sections.front(), -1);
    const std::vector<Section> end = Cap(sections.back(), 1);
    sections.insert(sections.begin(), start.rbegin(), start.rend());
    sections.insert(sections.end(), end.begin(), end.end());
  }

  RibbonMesh mesh;
  for (const Section& section : sections) AddSection(mesh, section, length, style);
  return mesh;
}

}  // namespace tovin
