#pragma once

#include "content/core/outputs.h"
#include "content/languages/language.h"

namespace tovin::tool {

// Adds the built-in resources that tell the game of its languages: the locale list, the alphabets, the table
// of packs and the texts.
void AddLanguageData(const std::vector<Language>& languages, const Path& languagesFolder, Outputs& outputs);

}  // namespace tovin::tool
