#pragma once

namespace tovin {

// Registers the caterpillar, I-spy, recognise-letters and collect-letters games.
void WireActionBGames();

}  // namespace tovin
