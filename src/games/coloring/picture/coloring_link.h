#pragma once

#include <string>

#include "engine/render/texture.h"

namespace tovin {

// What the picture asks of the coloring screen around it. The screen's manager, on the same root object,
// implements it; the picture finds it there and does without it in a bare test scene.
class ColoringScreenLink {
 public:
  // A stroke has begun on the picture: the Next button may be used, and the painting sound plays.
  virtual void OnStrokeStarted() = 0;
  // The stroke's last point is painted and the finger is up.
  virtual void OnStrokeEnded() = 0;
  // The pack's texture tile of that name in a folder whose path holds `parentName` in lower case; an
  // empty texture when there is none.
  virtual Texture FindTexture(const std::string& textureName, const std::string& parentName) = 0;

 protected:
  ~ColoringScreenLink() = default;
};

}  // namespace tovin
