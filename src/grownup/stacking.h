// How the grown-up screens leave the stack. They name themselves, since a popup may have come on top.
#pragma once

#include "engine/scene/object.h"

namespace tovin {

// Destroys the screen and every one above it. Raises no event.
void RemoveWithAllAbove(Object& screen);
// The same, and then makes a new home screen.
void GiveWayToHomeScreen(Object& screen);
// The home screen, shown or hidden; none if it is not on the stack.
Ref<Object> StackedHomeScreen();

}  // namespace tovin
