#pragma once

#include "content/core/cache.h"
#include "content/core/outputs.h"
#include "content/languages/language.h"
#include "content/sound/sound_book.h"

namespace tovin::tool {

// Adds the letters, words and phrases of a language's pack, any recordings that take their place, and the
// clips that its accents say otherwise. The cache keeps what the voices make of the words.
// Stops at a phoneme respelling that the voice does not read whole.
void AddLanguageClips(const Language& language, SoundBook& book, const Cache& cache);

// Once the clips are made: stops where two letters say the same, byte for byte, in any of the language's
// regions, unless the alphabet says that they sound alike.
void CheckLettersSoundApart(const Language& language, const Outputs& outputs);

}  // namespace tovin::tool
