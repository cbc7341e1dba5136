// A proof sheet for whoever writes strokes.
#pragma once

#include "content/letters/printed_form.h"
#include "content/letters/stroke_file.h"

namespace tovin::tool {

// A PNG of the letters as the game has them, each over its printed form in the language's font, with its
// guide dots and with a numbered arrow along each stroke.
std::string LetterSheet(const std::vector<Letter>& letters, const PrintFont& font);

}  // namespace tovin::tool
