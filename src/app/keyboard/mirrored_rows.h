// Which way the arrows follow a control's links on a screen that a right-to-left language has mirrored.
#pragma once

#include "engine/ui/selectable.h"

namespace tovin {

// Links are made for a screen laid out from the left. Where a right-to-left language has mirrored a control's
// row, the neighbour that a link leads to beside it in the row is seen on the other side, and the arrows go
// by what is seen. A link that jumps along the row, to wrap round from its end, says nothing either way.
// Returns which of the control's links leads to the side seen.
Side LinkToward(const Object& screen, const Selectable& control, Side side);

}  // namespace tovin
