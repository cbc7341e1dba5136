#include "engine/ui/neighbours.h"

#include "engine/scene/scene.h"

namespace tovin {
namespace {

constexpr Vec2 kDirections[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
// Controls that are level with each other, give or take rounding, are not above or below each other.
constexpr float kLeastLead = 0.01f;

bool IsWithinReach(const Selectable& from, const Selectable& to) {
  const Ref<Object> view = ReceiverOf(from.Self(), PointerAction::Wheel);
  return (view && to.Self().IsInside(*view)) || FindTapPoint(to.Self());
}

}  // namespace

Ref<Selectable> NeighbourByPosition(const Selectable& from, Side side) {
  const Vec2 origin = from.Self().WorldBounds().Centre();
  Ref<Selectable> best;
  float bestScore = 0;
  for (const Ref<Selectable>& control : Scene::World().GetAllInChildren<Selectable>()) {
    if (!control->IsUsable()) continue;
    const Vec2 way = control->Self().WorldBounds().Centre() - origin;
    const float lead = Dot(way, kDirections[static_cast<int>(side)]);
    if (lead < kLeastLead) continue;
    const float score = lead / Dot(way, way);
    if (score <= bestScore || !IsWithinReach(from, *control)) continue;
    best = control;
    bestScore = score;
  }
  return best;
}

}  // namespace tovin
