// Tidies a delivery of recordings and pictures: one folder a language, named by its code in capitals. Each
// tool throws at the first thing it cannot do, and never overwrites a file.
#pragma once

#include <string>

namespace tovin::tool {

inline constexpr const char* kSoundPath = "/Plimbo/SoundBundles/";

// Gives every clip a lower-case name. The clips go by way of another folder, since some file systems take a
// change of case for no change.
struct AudioRenaming {
  std::string projectFolder;
  std::string dataFolder;
  std::string soundpath = kSoundPath;
  std::string TempCopyPath = "/_k3l9x/";

  void moveToStreamingAudios() const;
  void moveToBundlesAudios() const;
};

// Gives the offered languages' ".png" pictures the ending by which the game reads them back, ".bytes".
struct ConvertToBytes {
  std::string projectFolder;
  std::string soundpath = kSoundPath;

  void toBytes() const;
};

}  // namespace tovin::tool
