#pragma once

namespace tovin {

// Gives the stack the rules of the app frame's own screens.
void WireApp();

}  // namespace tovin
