#pragma once

namespace tovin {

// Registers the letter-finding games.
void WireFindingGames();

}  // namespace tovin
