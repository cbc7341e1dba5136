/*
 * Turns written colours into channel values, weighs how light they look, and strips an SVG of its
 * root tags.
 */
#include "content/steps/svg_paint.h"

#include <charconv>

namespace tovin::tool {

Rgb ReadColour(std::string_view hex, const Place& place) {
  if (hex.size() != 4 && hex.size() != 7) throw SourceError(place, fmt::format("'{}' is not a colour", hex));
  // 4 / 3 is 1 and 7 / 3 is 2, so the length alone tells how many digits a channel has.
  const size_t digits = hex.size() / 3;
  const auto channel = [&](size_t i) {
    const std::string_view text = hex.substr(1 + i * digits, digits);
    int value = 0;
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), value, 16);
    if (error != std::errc() || stop != text.end())
      throw SourceError(place, fmt::format("'{}' is not a colour", hex));
    // One digit counts twice: "f" is 15, and 15 * 17 is 255, as "ff" gives.
    return value * (digits == 1 ? 17 : 1);
  };
  return {channel(0), channel(1), channel(2)};
}

double Lightness(const Rgb& colour) { return (0.3 * colour[0] + 0.59 * colour[1] + 0.11 * colour[2]) / 255; }

std::string InnerShapes(const std::string& svg) {
  const size_t start = svg.find('>', svg.find("<svg")) + 1;
  return svg.substr(start, svg.rfind("</svg>") - start);
}

}  // namespace tovin::tool
