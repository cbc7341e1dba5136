#pragma once

namespace tovin {

// Tells the screen stack how the profile screens close.
void WireProfiles();

}  // namespace tovin
