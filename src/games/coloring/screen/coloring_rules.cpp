/*
 * Holds the coloring screen's choices as plain functions over names and numbers: which picture or
 * tile a path stands for, and which letter, background or number comes next. Nothing is stored
 * between calls, so the caller keeps the current place and passes it in.
 */
#include "games/coloring/screen/coloring_rules.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace tovin::coloring {
namespace {

std::string_view FileOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == path.npos ? path : path.substr(slash + 1);
}

// Gives only the nearest folder: "pack/bg/01.png" gives "bg", and a path without a slash gives
// nothing.
std::string_view FolderOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == path.npos) return {};
  const std::string_view folders = path.substr(0, slash);
  const size_t before = folders.rfind('/');
  return before == folders.npos ? folders : folders.substr(before + 1);
}

}  // namespace

std::string PictureName(std::string_view path) {
  const std::string_view file = FileOf(path);
  return std::string(file.substr(0, file.find('.')));
}

std::vector<std::string> LettersWithDrawings(const std::vector<std::string>& letters,
                                             const std::function<bool(const std::string&)>& hasDrawing) {
  std::vector<std::string> drawn;
  std::ranges::copy_if(letters, std::back_inserter(drawn), hasDrawing);
  return drawn;
}

// An unknown id gives 0, the same as the first letter, so the result does not show that the id was
// found.
int LetterPlace(const std::vector<std::string>& letters, std::string_view id) {
  const auto found = std::ranges::find(letters, id);
  return found == letters.end() ? 0 : static_cast<int>(found - letters.begin());
}

// Wraps after the last: place 4 of 5 goes to 0. The test keeps an empty list from dividing by
// zero.
int NextLetterPlace(int place, int count) { return count > 0 ? (place + 1) % count : 0; }

std::vector<std::string> BackgroundPaths(const std::vector<std::string>& assetNames) {
  std::vector<std::string> found;
  std::ranges::copy_if(assetNames, std::back_inserter(found),
                       [](const std::string& path) { return FolderOf(path) == "bg"; });
  return found;
}

std::optional<int> BackgroundPlace(int letterPlace, int backgroundCount) {
  if (backgroundCount <= 0) return std::nullopt;
  // Backgrounds repeat when there are fewer of them than letters: letter place 7 with 3
  // backgrounds takes place 1.
  return letterPlace % backgroundCount;
}

std::optional<std::string> TilePath(const std::vector<std::string>& assetNames, std::string_view tileName,
                                    std::string_view folderName) {
  const std::string folder = ToLower(folderName);
  const std::string tile = ToLower(tileName);
  for (const std::string& path : assetNames) {
    // The folder's name may occur anywhere in the path, but the tile's name must match in full,
    // both regardless of case. The first match in list order wins.
    if (Contains(ToLower(path), folder) && ToLower(PictureName(path)) == tile) return path;
  }
  return std::nullopt;
}

const PaintMode* PaintModeNamed(std::string_view name) {
  const auto found = std::ranges::find(kPaintModes, name, &PaintMode::name);
  return found == std::end(kPaintModes) ? nullptr : &*found;
}

// Counts from 1, not 0: with a last of 3 the turn goes 1, 2, 3, 1.
int NextInTurn(int number, int last) { return number >= last ? 1 : number + 1; }

}  // namespace tovin::coloring
