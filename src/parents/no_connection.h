#pragma once

#include "engine/scene/object.h"

namespace tovin {

// The shared notice that there is no connection, in the canvas of the screen that met it.
void ShowNoConnectionOver(Object& screen);

}  // namespace tovin
