// Pictures turned into outlines for a child to colour in.
#pragma once

#include <array>
#include <string>

#include "content/core/source.h"

namespace tovin::tool {

// A picture's view box: left, top, width and height.
using ViewBox = std::array<float, 4>;

// The four numbers of a drawing's view box.
ViewBox ReadViewBox(const std::string& svg, const Place& place);

// A picture's shapes in black outlines `strokeWidth` wide, in its own units, on white.
std::string LineArt(std::string shapes, const ViewBox& box, float strokeWidth);

}  // namespace tovin::tool
