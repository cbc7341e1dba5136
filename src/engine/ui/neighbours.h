#pragma once

#include "engine/ui/selectable.h"

namespace tovin {

// The nearest usable control on that side, preferring those in line. Controls under a popup are passed over;
// those scrolled out of the same view are not.
Ref<Selectable> NeighbourByPosition(const Selectable& from, Side side);

}  // namespace tovin
