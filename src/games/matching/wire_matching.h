#pragma once

namespace tovin {

// Registers the matching games.
void WireMatchingGames();

}  // namespace tovin
