// Changing the paint of SVG shapes that come from elsewhere.
#pragma once

#include <fmt/core.h>

#include <array>
#include <string>

#include "content/core/source.h"

namespace tovin::tool {

using Rgb = std::array<int, 3>;

// Gives each value of an attribute to `change`; an empty answer removes the attribute.
template <class Change>
std::string Rewrite(std::string shapes, std::string_view attribute, Change change) {
  const std::string opening = fmt::format(" {}=\"", attribute);
  for (size_t at = shapes.find(opening); at != shapes.npos; at = shapes.find(opening, at)) {
    const size_t start = at + opening.size();
    const size_t end = shapes.find('"', start);
    const std::string value = change(shapes.substr(start, end - start));
    const std::string replacement = value.empty() ? "" : opening + value + '"';
    shapes.replace(at, end + 1 - at, replacement);
    at += replacement.size();
  }
  return shapes;
}

// "#rgb" or "#rrggbb".
Rgb ReadColour(std::string_view hex, const Place& place);
// From 0 for black to 1 for white, as the eye sees it.
double Lightness(const Rgb& colour);
// What lies inside the root element of an SVG document.
std::string InnerShapes(const std::string& svg);

}  // namespace tovin::tool
