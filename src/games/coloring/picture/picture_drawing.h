// How a coloring picture's drawing is read: its top-level groups, the parts in each, and which parts are
// regions. Plain logic over the SVG text, so that the screen and its tests share it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace tovin {

struct PicturePart {
  std::string id;  // The part's element id; one is given to a part that has none.
  // The fill of the part's first shape, opaque, when that is not black: the part is then a region.
  std::optional<Rgba> regionColour;
};

struct PictureGroup {
  std::string id;  // Empty when the group has none of its own.
  std::vector<PicturePart> parts;
};

// A drawing read as a picture to colour. The root's drawn children are the groups and their drawn children
// the parts, each in document order; definitions, styles and descriptions are not drawn.
struct PictureDrawing {
  std::vector<PictureGroup> groups;
  std::string text;      // The drawing, every part with an id.
  std::string whitened;  // The same with each region's first shape filled opaque white.
};

// Null for what is not well-formed XML.
std::optional<PictureDrawing> ReadPictureDrawing(std::string_view svgText);

// The fill that an SVG paint names: "#rgb", "#rrggbb", "black" or "white". None for "none", a gradient
// or what it does not know.
std::optional<Rgba> ParseSvgPaint(std::string_view paint);

}  // namespace tovin
