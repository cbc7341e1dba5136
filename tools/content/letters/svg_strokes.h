#pragma once

#include <span>

#include "content/letters/stroke_file.h"

namespace tovin::tool {

// Round-ended SVG paths of some of a letter's strokes, in the colour that their parent element gives.
std::string SvgStrokes(const Letter& letter, std::span<const Stroke> strokes);

}  // namespace tovin::tool
