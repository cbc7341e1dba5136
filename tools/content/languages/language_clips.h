#pragma once

#include "content/languages/language.h"
#include "content/sound/sound_book.h"

namespace tovin::tool {

// Adds the letters, words and phrases of a language's pack, and any recordings that take their place.
void AddLanguageClips(const Language& language, SoundBook& book);

}  // namespace tovin::tool
