/*
 * Swaps left and right for a control whose links run against what is seen, in Arabic script only.
 * LinkToward asks RunsMirrored, which compares the control's side links with where their targets
 * lie on the screen.
 */
#include "app/keyboard/mirrored_rows.h"

#include <algorithm>

#include "app/settings/language_traits.h"
#include "engine/scene/object.h"

namespace tovin {
namespace {

// Rows must truly overlap: heights 0 to 10 and 10 to 20 only touch, and do not count.
bool IsInRow(const Rect& one, const Rect& other) {
  return one.min.y < other.Max().y && other.min.y < one.Max().y;
}

// Whether a control of the screen lies in the row strictly between the two.
bool IsAnyBetween(const Object& screen, const Rect& from, const Rect& to) {
  const float low = std::min(from.Centre().x, to.Centre().x), high = std::max(from.Centre().x, to.Centre().x);
  for (const Ref<Selectable>& control : screen.GetAllInChildren<Selectable>()) {
    const Rect place = control->Self().WorldBounds();
    const float x = place.Centre().x;
    if (control->Self().IsActive() && x > low && x < high && IsInRow(from, place)) return true;
  }
  return false;
}

bool RunsMirrored(const Object& screen, const Selectable& control) {
  const Rect from = control.Self().WorldBounds();
  int mirrored = 0;
  for (const auto& [link, towardsRight] : {std::pair(control.left, false), std::pair(control.right, true)}) {
    if (!link || !link->Self().IsActive()) continue;
    const Rect to = link->Self().WorldBounds();
    // With controls at 0, 100 and 200, a link from the last to the first passes over the middle
    // one and is left out as a wrap.
    if (!IsInRow(from, to) || IsAnyBetween(screen, from, to)) continue;
    // A left link whose target is seen on the right adds 1, and one seen on the left takes 1 away.
    // Links that disagree sum to 0, which counts as not mirrored.
    mirrored += (to.Centre().x > from.Centre().x) == towardsRight ? -1 : 1;
  }
  return mirrored > 0;
}

}  // namespace

Side LinkToward(const Object& screen, const Selectable& control, Side side) {
  const bool sideways = side == Side::Left || side == Side::Right;
  if (!sideways || !LanguageTraits::IsArabicScript() || !RunsMirrored(screen, control)) return side;
  return side == Side::Left ? Side::Right : Side::Left;
}

}  // namespace tovin
