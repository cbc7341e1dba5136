// The tiles of the pages that lead to what the maker makes besides the game: apps, videos, shirts, books,
// toys.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace tovin {

class Template;

struct LinkTile {
  std::string key;  // The tile's name, and the key of its row.
  std::string title;
  Sprite picture;  // Without one the title is written on the card.
};

// The rows of a table of `title | page | picture` that have a page, those of `keys` alone if they are given.
std::vector<LinkTile> TilesOfTable(std::string_view table, const std::vector<std::string>& keys = {});
// Whether that would give any, without reading a picture.
bool HasTiles(std::string_view table, const std::vector<std::string>& keys = {});
// A picture of the settings' files, read once a run; empty for no file.
Sprite PictureOfFile(const std::string& path);
// The maker's apps of that group, or all of them, with their icons.
std::vector<LinkTile> TilesOfApps(std::string_view group = "");
// The page of that row of the table, or "".
std::string PageOfRow(std::string_view table, std::string_view key);

// Replaces the children of `grid` with one tile of `look` a row; a press on one calls `onPress` with it.
void DealTiles(Object& grid, const Template& look, const std::vector<LinkTile>& tiles,
               std::function<void(Ref<Object>)> onPress);

}  // namespace tovin
