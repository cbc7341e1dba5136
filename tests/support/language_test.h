// Starts the game in a language, as a family that chose it on an earlier day would find it.
//
//   for (const std::string& code : OfferedLanguages()) {
//     StartIn(*this, code);  // In place of Start(). It sets options.returning; the data folder is kept.
//     ...
//   }
#pragma once

#include <string>
#include <vector>

#include "support/game_test.h"

namespace tovin {

// Their codes, "EN" among them. Needs no running game.
std::vector<std::string> OfferedLanguages();
// Returns once that language's pack and the games' packs are loaded, a little over half a second in.
void StartIn(Driver& game, const std::string& languageCode);

}  // namespace tovin
