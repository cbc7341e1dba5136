// Which letter of its alphabet a word begins with, as a child hears and reads it.
#pragma once

#include "content/languages/language.h"

namespace tovin::tool {

// The longest letter of the language's alphabet that begins the word, compared in the language's own small
// letters: a Hungarian word in "cs" begins with Cs, not C, and a Turkish one in "ı" with I. A Vietnamese tone
// mark is not part of a letter, so "ấm" begins with Â. Null when the word begins with none of them.
const AlphabetLetter* FirstLetterOf(std::string_view word, const Language& language);

}  // namespace tovin::tool
