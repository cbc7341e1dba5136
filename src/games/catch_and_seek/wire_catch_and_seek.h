#pragma once

namespace tovin {

// The lines of the caterpillar, I-spy, recognise-letters and collect-letters games in the game table.
void WireCatchAndSeekGames();

}  // namespace tovin
