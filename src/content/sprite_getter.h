#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace tovin {

// Reads a language's word pictures, letter images and tracing layouts. Ids are matched without regard to
// case, the letters A to Z always come from the English pack, and what is missing gives none. Every call
// reads and decodes its file, so keep the result.
class SpriteGetter {
 public:
  // A word's picture, or with `gettracingasimage` a letter's image, smoothed wherever it is shown. The sprite
  // is named `imageId`.
  static Sprite GetSprite(std::string_view imageId, std::string_view locale, std::string_view format = "",
                          bool gettracingasimage = false, bool getsmallLetterImages = false);
  // A letter, or with the format "-Border" its outline: a capital if asked for or if capitals are being
  // traced.
  static Texture Gettexture2D(std::string_view imageId, std::string_view locale, std::string_view format = "",
                              bool getCapital = false);
  // A layout of the case being traced.
  static std::optional<std::string> GetJsonFileFromPersistentPath(std::string_view imageId,
                                                                  std::string_view locale,
                                                                  std::string_view format = "_layout.json");
  // Notes an extracted pack in the record file.
  static void AddDownloadedBundleToList(int defaultAssetBundle, std::string_view bundleName);
};

}  // namespace tovin
