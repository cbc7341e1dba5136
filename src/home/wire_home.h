#pragma once

namespace tovin {

// Tells the screen stack how the home screen's choosers are left.
void WireHome();

}  // namespace tovin
