#pragma once

namespace tovin {

// Gives the stack the rules of the rewards' screens, and the gate what to do for the certificates.
void WireRewards();

}  // namespace tovin
