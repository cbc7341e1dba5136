/*
 * Turns presses into a look and passes the selection on to neighbours. Pointer events change a
 * count of presses; each late frame derives a depth from it, and from the depth a tint and a sink,
 * which Show applies as differences from what it last showed.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/render/fade_group.h"
#include "engine/render/graphic.h"
#include "engine/scene/schema.h"
#include "engine/ui/neighbours.h"

namespace tovin {
namespace {

constexpr float kReleaseSeconds = 0.12f;

void Tint(const Object& object, Colour tint, bool faded) {
  for (const auto& component : object.Components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
      graphic->stateTint = tint;
      graphic->stateFaded = faded;
    }
  }
  for (const auto& child : object.ChildList()) {
    // Controls nested below tint their own graphics, so the walk stops at them.
    if (!child->Pointer<Selectable>()) Tint(*child, tint, faded);
  }
}

}  // namespace

TOVIN_COMPONENT(Selectable);

void Selectable::Describe(Schema& schema) {
  schema.Field("interactable", &Selectable::interactable)
      .Field("pressedTint", &Selectable::pressedTint)
      .Field("fadesWhenLocked", &Selectable::fadesWhenLocked)
      .Field("face", &Selectable::face)
      .Field("sink", &Selectable::sink)
      .Field("left", &Selectable::left)
      .Field("right", &Selectable::right)
      .Field("up", &Selectable::up)
      .Field("down", &Selectable::down)
      .Field("onSelect", &Selectable::onSelect)
      .Field("onDeselect", &Selectable::onDeselect);
}

bool Selectable::IsUsable() const {
  return IsActive() && interactable && FadeGroup::AllowsInteraction(Self());
}

void Selectable::SetLinks(Ref<Selectable> toLeft, Ref<Selectable> toRight, Ref<Selectable> above,
                          Ref<Selectable> below) {
  left = toLeft;
  right = toRight;
  up = above;
  down = below;
  linked_ = true;
}

Ref<Selectable> Selectable::Neighbour(Side side) const {
  if (!linked_ && !left && !right && !up && !down) return NeighbourByPosition(*this, side);
  return side == Side::Left ? left : side == Side::Right ? right : side == Side::Up ? up : down;
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!IsUsable()) return;
  ++presses_;
  Select();
}

// A press on an unusable control is not counted but its release may still come, so the count stops
// at zero.
void Selectable::OnPointerUp(const PointerEvent&) { presses_ = std::max(0, presses_ - 1); }

void Selectable::OnMove(Side side) {
  const Ref<Selectable> next = Neighbour(side);
  if (next && next->IsActive()) next->Select();
}

void Selectable::OnDeactivate() {
  // A release may not come once it is inactive, so the count is dropped and the resting look
  // returns at once.
  presses_ = 0;
  depth_ = 0;
  Show(palette::kWhite, false, 0);
}

// A copy made during a press has its face down, and must know it.
void Selectable::OnCopiedFrom(const Component& original) {
  // Otherwise a copy whose face is 4 down would count from 0, and Show, which moves by
  // differences, would leave it there.
  shownSink_ = static_cast<const Selectable&>(original).shownSink_;
}

void Selectable::OnLateFrame() {
  // Full at once while pressed, then down to 0 over kReleaseSeconds; at 0.5 a sink of 4 shows as
  // 2.
  depth_ = IsPressed() ? 1 : std::max(0.f, depth_ - Clock::kStep / kReleaseSeconds);
  const Colour tint = interactable ? Lerp(palette::kWhite, pressedTint, depth_) : palette::kWhite;
  Show(tint, !interactable && fadesWhenLocked, std::round(sink * depth_));
}

void Selectable::Show(Colour tint, bool faded, float sunk) {
  const bool changed = std::exchange(shownTint_, tint) != tint;
  // The exchange stands first so that it runs even when the tint has already changed.
  if (std::exchange(shownFaded_, faded) != faded || changed) Tint(Self(), tint, faded);
  // Moving by the difference keeps offsets set by other code: going from 4 to 1 raises the face by
  // 3.
  if (face) face->anchoredPosition.y -= sunk - std::exchange(shownSink_, sunk);
}

}  // namespace tovin
