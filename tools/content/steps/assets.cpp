/*
 * Works out the pack, the kind and the remaining path of each source from the folders it lies in,
 * then passes its bytes to the outputs under those same parts.
 */
#include "content/steps/assets.h"

#include <algorithm>
#include <array>

#include "content/core/xml_check.h"

namespace tovin::tool {
namespace {

constexpr std::array<std::string_view, 6> kKinds = {"templates", "art",        "sounds",
                                                    "rigs",      "animations", "data"};

Asset Classify(const Path& file, const Path& relative) {
  Asset asset{file};
  bool packFollows = false;
  // In `forest/packs/night/art/trees/oak.svg`, `forest` is passed over, `night` is the pack, `art`
  // the kind and `trees/oak.svg` the path. Once a kind is found, later folders belong to the path,
  // even one named `data`.
  for (const Path& folder : relative.parent_path()) {
    if (!asset.kind.empty()) {
      asset.path /= folder;
    } else if (std::ranges::count(kKinds, folder.native()) > 0) {
      asset.kind = folder;
    } else if (packFollows) {
      asset.pack = folder;
    }
    // Set last, so that the next folder sees whether the one before it was `packs`.
    packFollows = folder == "packs";
  }
  if (asset.kind.empty()) {
    throw SourceError({file}, "belongs in a folder named templates, art, sounds, rigs, animations or data");
  }
  asset.path /= relative.filename();
  return asset;
}

}  // namespace

std::vector<Asset> FindAssets(const Path& assetsFolder) {
  std::vector<Asset> assets;
  for (const Path& file : FilesBelow(assetsFolder)) {
    const Path relative = file.lexically_relative(assetsFolder);
    // `languages` is left out at the top level alone, notes in .md at every depth.
    if (*relative.begin() != "languages" && file.extension() != ".md")
      assets.push_back(Classify(file, relative));
  }
  return assets;
}

void CopyAsset(const Asset& asset, Outputs& outputs) {
  std::string bytes = ReadFile(asset.file);
  if (asset.path.extension() == ".xml" || asset.path.extension() == ".svg") CheckXml(bytes, asset.file);
  outputs.Add(asset.pack, asset.kind / asset.path, std::move(bytes), {asset.file});
}

}  // namespace tovin::tool
