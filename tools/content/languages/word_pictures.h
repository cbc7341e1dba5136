#pragma once

#include "content/core/cache.h"
#include "content/core/outputs.h"
#include "content/languages/language.h"

namespace tovin::tool {

// Adds the picture of each of a language's words to its pack, as PNG data in `images/<word>.bytes`.
void AddWordPictures(const Language& language, const FileSet& emoji, const Cache& cache, Outputs& outputs);

}  // namespace tovin::tool
