// A letter's printed form in its language's font, laid over its strokes.
#pragma once

#include "content/letters/tracing_files.h"

namespace tovin::tool {

// A font family, and the BCP 47 tag of the language it prints: one font may draw a letter as each language
// writes it, so Marathi's ल is not Hindi's.
struct PrintFont {
  std::string family;
  std::string language;
};

// An SVG group of the font's letter, made as tall as the traced one and centred on it, in the pixels of the
// framed letter; empty when no font has it. Like the game, it falls back on Andika and then on any font that
// has the letter.
std::string PrintedForm(const FramedLetter& framed, const PrintFont& font);

// How far apart the middles of two letters' ink are when the font prints them side by side, in the units
// of letters whose capitals' ink is `capitalInk` high.
float PrintedDistance(const std::string& before, const std::string& after, float capitalInk,
                      const Place& place);

// The share of the printed form that the strokes, drawn with the letter's pen, leave bare: 0 when they cover
// all of it, 1 when no font prints the letter.
float ShareOfPrintLeftBare(const Letter& letter, const PrintFont& font);

}  // namespace tovin::tool
