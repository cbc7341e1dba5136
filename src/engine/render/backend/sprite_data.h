#pragma once

#include <memory>
#include <string>

#include "engine/render/backend/raster_cache.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace tovin {

// What stands behind a Sprite: either a drawing or a texture.
struct SpriteData {
  std::string path;
  std::string name;
  Border border;
  std::shared_ptr<VectorPicture> vector;
  // Only the element of a drawing has an origin of its own.
  bool centred = true;
  Texture texture;
};

}  // namespace tovin
