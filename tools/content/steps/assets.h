// Finds the sources in the assets folder and copies those that the game reads as they are.
#pragma once

#include "content/core/outputs.h"

namespace tovin::tool {

// A file at `<room path>/[packs/<pack>/]<kind>/<path>`.
struct Asset {
  Path file;
  std::string pack;
  std::string kind;
  Path path;
};

// All but the languages, which have a layout of their own.
std::vector<Asset> FindAssets(const Path& assetsFolder);
void CopyAsset(const Asset& asset, Outputs& outputs);

}  // namespace tovin::tool
