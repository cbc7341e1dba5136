#pragma once

namespace tovin {

// The video lesson's line in the game table.
void WireVideoGames();

}  // namespace tovin
