#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace tovin {

class Pack;

bool IsLayoutFile(std::string_view path);

// Copies a language pack's images and (enciphered) layouts into a folder of its name in the data folder.
class SpriteSetter {
 public:
  using Callback = std::function<void(bool imagesSaved, bool layoutsSaved)>;
  static constexpr const char* kImageFormat = ".bytes";

  // Writes a few files each frame. One that cannot be written is logged and skipped.
  static Routine SaveAssetBundleSprite(const Pack* bundle, Callback callBack, std::string imageFormat);
  // Every file of the pack has been written in this run.
  static bool IsInStorage(const Pack& bundle);
};

}  // namespace tovin
