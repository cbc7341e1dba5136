#pragma once

#include "content/core/cache.h"
#include "content/core/outputs.h"
#include "content/sound/sound_book.h"

namespace tovin::tool {

// Adds every clip of the book as `sounds/<name>.opus`, making only those that the cache lacks.
void MakeSounds(const SoundBook& book, const Cache& cache, Outputs& outputs);

}  // namespace tovin::tool
