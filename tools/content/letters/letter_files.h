// Puts the files that are made from letters' strokes into their packs.
#pragma once

#include "content/core/cache.h"
#include "content/core/outputs.h"

namespace tovin::tool {

// The layout, mask and outline of each letter that the language has strokes for, under capital/ and small/.
// Pictures are drawn again only when their letter changes.
void AddLetterFiles(const Path& languageFolder, const std::string& pack, const Cache& cache,
                    Outputs& outputs);

// The model letters of the writing screen, with the accents of every language.
void AddWritingDrawings(const Path& languagesFolder, Outputs& outputs);

}  // namespace tovin::tool
