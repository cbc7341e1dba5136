#pragma once

#include <string>

namespace tovin::tool {

struct LetterDrawing {
  std::string svg;
  float width = 0;
  float height = 0;
};

// A capital letter to colour, in its printed shape: the font's letter cut across into an upper and a
// lower region, with a few spots of a third, and its outlines as black parts of their own.
LetterDrawing DrawLetter(const std::string& letter, const std::string& font);

}  // namespace tovin::tool
