#pragma once

namespace tovin {

void WireActionGames();

}  // namespace tovin
