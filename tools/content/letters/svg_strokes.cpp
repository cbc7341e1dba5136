/*
 * Writes each stroke as an SVG path of its own, as wide as the letter draws it.
 */
#include "content/letters/svg_strokes.h"

#include <fmt/core.h>

namespace tovin::tool {

std::string SvgStrokes(const Letter& letter, std::span<const Stroke> strokes) {
  std::string svg;
  for (const Stroke& stroke : strokes) {
    std::string path = fmt::format("M{:.1f} {:.1f}", stroke[0].x, stroke[0].y);
    // Repeats the first point, so that a tap too has a segment, whose round ends make a dot.
    for (const Vec2 point : stroke) path += fmt::format("L{:.1f} {:.1f}", point.x, point.y);
    svg += fmt::format(
        R"(<path d="{}" fill="none" stroke-width="{:.1f}" stroke-linecap="round" stroke-linejoin="round"/>)",
        path, letter.WidthOf(stroke));
  }
  return svg;
}

}  // namespace tovin::tool
