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

// Extracts each language pack that is announced.
class UpdateImageBundleOnAssetBundle : public Component {
 public:
  // Does nothing for null, or for a pack that this run has extracted already.
  static void Extract(const Pack* bundle);

 private:
  void OnActivate() override;
  void OnDeactivate() override;

  static inline Ref<UpdateImageBundleOnAssetBundle> instance_;
};

}  // namespace tovin
