// The three files from which a letter is traced: its layout, its mask and its outline.
#pragma once

#include "content/letters/stroke_file.h"

namespace tovin::tool {

// A letter in the pixels of its pictures: y down, from the top-left corner.
struct FramedLetter {
  Letter letter;
  int width = 0;
  int height = 0;
};

// Crops close to the ink. One unit is one pixel, unless the letter has to shrink to fit the screen.
FramedLetter Frame(const Letter& letter);

// Where a stroke's guide dots go. The road of the vehicle style runs through them, so they reach both ends.
std::vector<Vec2> GuideDots(const Stroke& stroke, float pen);

std::string LayoutJson(const FramedLetter& framed);
// White, to be tinted. The red of each stroke is one less than that of the stroke before.
std::string MaskPng(const FramedLetter& framed);
std::string OutlinePng(const FramedLetter& framed);

}  // namespace tovin::tool
