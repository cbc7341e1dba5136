// Strokes as pictures.
#pragma once

#include <cairo.h>

#include <functional>
#include <span>

#include "content/letters/stroke_file.h"

namespace tovin::tool {

// The PNG of what `draw` puts on a clear picture.
std::string DrawPng(int width, int height, const std::function<void(cairo_t*)>& draw);

// Round-ended SVG paths of some of a letter's strokes, in the colour that their parent element gives.
std::string SvgStrokes(const Letter& letter, std::span<const Stroke> strokes);

}  // namespace tovin::tool
