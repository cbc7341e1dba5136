#pragma once

namespace tovin {

// The lines of the cannon, submarine and fishing games in the game table.
void WireArcadeGames();

}  // namespace tovin
