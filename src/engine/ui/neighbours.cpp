#include "engine/ui/neighbours.h"

#include <cmath>

#include "engine/scene/scene.h"

namespace tovin {
namespace {

constexpr Vec2 kDirections[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
// Controls that are level with each other, give or take rounding, are not above or below each other.
constexpr float kLeastLead = 0.01f;
// Among controls in line, how much being off to one side counts against being near.
constexpr float kAsideWeight = 0.1f;

// Whether the two overlap across the way of the move, as a control beside this one in its row does.
bool IsInLine(const Rect& from, const Rect& to, Side side) {
  if (side == Side::Left || side == Side::Right) return from.min.y < to.Max().y && to.min.y < from.Max().y;
  return from.min.x < to.Max().x && to.min.x < from.Max().x;
}

bool IsWithinReach(const Selectable& from, const Selectable& to) {
  const Ref<Object> view = ReceiverOf(from.Self(), PointerAction::Wheel);
  return (view && to.Self().IsInside(*view)) || FindTapPoint(to.Self());
}

}  // namespace

Ref<Selectable> NeighbourByPosition(const Selectable& from, Side side) {
  const Rect bounds = from.Self().WorldBounds();
  Ref<Selectable> best;
  bool bestInLine = false;
  float bestScore = 0;
  for (const Ref<Selectable>& control : Scene::World().GetAllInChildren<Selectable>()) {
    if (!control->IsUsable()) continue;
    const Rect target = control->Self().WorldBounds();
    const Vec2 way = target.Centre() - bounds.Centre();
    const float lead = Dot(way, kDirections[static_cast<int>(side)]);
    if (lead < kLeastLead) continue;
    // A control in line beats any that is not, however near: the next one in a row, not the title above it.
    // Of those in line the nearest wins; of the others, the one most nearly ahead for its distance.
    const bool inLine = IsInLine(bounds, target, side);
    const float aside = std::abs(Cross(way, kDirections[static_cast<int>(side)]));
    const float score = inLine ? 1 / (lead + kAsideWeight * aside) : lead / Dot(way, way);
    if (inLine < bestInLine || (inLine == bestInLine && score <= bestScore)) continue;
    if (!IsWithinReach(from, *control)) continue;
    best = control;
    bestInLine = inLine;
    bestScore = score;
  }
  return best;
}

}  // namespace tovin
