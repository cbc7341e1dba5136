#pragma once

#include "content/core/cache.h"
#include "content/languages/language.h"
#include "content/sound/sound_book.h"

namespace tovin::tool {

// Adds the letters, words and phrases of a language's pack, any recordings that take their place, and the
// clips that its accents say otherwise. The cache keeps what the voices make of the words.
void AddLanguageClips(const Language& language, SoundBook& book, const Cache& cache);

}  // namespace tovin::tool
