#pragma once

namespace tovin {

// Tells the close handle and the back key of the action games.
void WireActionGames();

}  // namespace tovin
