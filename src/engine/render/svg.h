#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

namespace tovin {

// A vector drawing. Rectangles are in the drawing's units with y UP: (0, 0) is the page's bottom left.
// Ids are written without '#'.
class Svg {
 public:
  // A malformed drawing is logged under `name` and gives null.
  static std::shared_ptr<Svg> Parse(std::string text, std::string_view name);
  ~Svg();

  // The root's width and height, or else its viewBox's.
  Vec2 Size() const;
  // It starts at (0, 0), except for an extracted element.
  Rect Page() const;
  // An attribute of the root element; empty if it has none.
  std::string Attribute(const char* name) const;
  bool Has(std::string_view id) const;
  // The ids of the element's children in document order; those of the root for an empty id.
  std::vector<std::string> ChildIds(std::string_view id = {}) const;
  // Around the element's ink where it lies on the page; around all ink for an empty id.
  std::optional<Rect> Bounds(std::string_view id = {}) const;
  // A drawing of that element alone, freed of its own and its ancestors' transforms. Its (0, 0) is the
  // element's own origin and its page lies closely round the ink. Null for an unknown id.
  std::shared_ptr<Svg> Extract(std::string_view id) const;

  // Stretches `area` of the page over a new bitmap. With `ids`, only those elements are drawn.
  Bitmap Render(const Rect& area, int width, int height, const std::vector<std::string>& ids = {}) const;
  // As Render, with the colours multiplied by alpha as the renderer wants them.
  Bitmap RenderPremultiplied(const Rect& area, int width, int height,
                             const std::vector<std::string>& ids = {}) const;

 private:
  struct Document;
  Svg();
  std::unique_ptr<Document> document_;
};

}  // namespace tovin
