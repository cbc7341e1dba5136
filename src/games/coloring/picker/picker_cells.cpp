/*
 * Derives a cell's lean and card from its index, and picks sprite names out of the pack's path
 * list.
 */
#include "games/coloring/picker/picker_cells.h"

#include "engine/core/strings.h"

namespace tovin::picker_cells {
namespace {

constexpr float kTilts[kColumns] = {4, -4, 7};
constexpr std::string_view kArtFolder = "art/";

}  // namespace

float TiltOf(int index) { return kTilts[index % kColumns]; }

int BackgroundOf(int index, int backgroundCount) {
  // With 4 backgrounds, cell 5 gets number 1; -1 means no card and avoids a modulo by zero.
  return backgroundCount > 0 ? index % backgroundCount : -1;
}

std::vector<std::string> PicturesIn(const std::vector<std::string>& packPaths, std::string_view folder) {
  std::vector<std::string> names;
  for (const std::string& path : packPaths) {
    const std::vector<std::string> parts = Split(path, '/');
    // The folder must directly hold the file: "art/backgrounds/old/x.svg" is not in "backgrounds".
    if (parts.size() < 2 || parts[parts.size() - 2] != folder || !path.starts_with(kArtFolder)) continue;
    const std::string_view sprite = std::string_view(path).substr(kArtFolder.size());
    names.emplace_back(sprite.substr(0, sprite.rfind('.')));
  }
  return names;
}

}  // namespace tovin::picker_cells
