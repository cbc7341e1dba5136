/*
 * Builds the tiles of the pages that lead outward, first as plain LinkTile data from a settings
 * table or the app list, then as objects in a grid. TilesOfTable and HasTiles share RowsOf, so
 * they agree on which rows count. DealTiles names each object by its tile's key and hands that
 * object to the press handler, which can read the key back from the name.
 */
#include "parents/promotion/tiles.h"

#include <algorithm>
#include <map>

#include "engine/core/run.h"
#include "engine/render/image.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "localisation/text/texts.h"
#include "parents/promotion/spot_ads_controller.h"
#include "platform/settings.h"

namespace tovin {
namespace {

enum Column { kTitle, kPage, kPicture };

// Those that lead somewhere.
std::vector<const SettingsRow*> RowsOf(std::string_view table, const std::vector<std::string>& keys) {
  std::vector<const SettingsRow*> rows;
  for (const SettingsRow& row : Settings().Table(table)) {
    // No keys means every row. The result follows the table's order, not that of the keys, and a
    // key given twice still yields its row once.
    const bool isWanted = keys.empty() || std::ranges::find(keys, row.key) != keys.end();
    if (isWanted && !row.Field(kPage).empty()) rows.push_back(&row);
  }
  return rows;
}

}  // namespace

Sprite PictureOfFile(const std::string& path) {
  static auto& read = PerRun<std::map<std::string, Sprite>>();
  if (path.empty()) return {};
  const auto [place, isNew] = read.try_emplace(path);
  // try_emplace puts an empty sprite under a new path, and only then is the file read. Whatever
  // FromFile gave is kept, so a later call with the same path does not read again.
  if (isNew) place->second = Sprite::FromFile(path);
  return place->second;
}

std::vector<LinkTile> TilesOfTable(std::string_view table, const std::vector<std::string>& keys) {
  std::vector<LinkTile> tiles;
  for (const SettingsRow* row : RowsOf(table, keys)) {
    const std::string picture = row->Field(kPicture).empty() ? "" : row->File(kPicture);
    tiles.push_back({row->key, row->Field(kTitle), PictureOfFile(picture)});
  }
  return tiles;
}

bool HasTiles(std::string_view table, const std::vector<std::string>& keys) {
  return !RowsOf(table, keys).empty();
}

std::vector<LinkTile> TilesOfApps(std::string_view group) {
  std::vector<LinkTile> tiles;
  for (const auto* app : SpotAdsController::Instance().AppsOf(group))
    tiles.push_back({app->ApplicationName, app->title, SpotAdsController::Icon(*app)});
  return tiles;
}

std::string PageOfRow(std::string_view table, std::string_view key) {
  const SettingsRow* row = Settings().Row(table, key);
  return row ? row->Field(kPage) : "";
}

void DealTiles(Object& grid, const Template& look, const std::vector<LinkTile>& tiles,
               std::function<void(Ref<Object>)> onPress) {
  // The old tiles go first, so dealing into the same grid again does not double them.
  grid.DestroyChildren();
  for (const LinkTile& tile : tiles) {
    Object& made = *look.InstantiateAs(tile.key, grid);
    Object& frame = made.At("Face/Frame");
    frame.Get<Image>("Picture")->sprite = tile.picture;
    // Either the picture with its caption or the card with its title is shown; both texts are
    // filled in either case.
    frame.At("Picture").SetActive(static_cast<bool>(tile.picture));
    frame.At("Card").SetActive(!tile.picture);
    made.At("Face/Caption").SetActive(static_cast<bool>(tile.picture));
    ShowWords(*frame.Get<Text>("Card/Title"), tile.title);
    ShowWords(*made.Get<Text>("Face/Caption"), tile.title);
    // The handler captures copies, since `onPress` ends with this call while the buttons live on.
    const Ref<Object> pressed = made;
    made.Get<Button>()->onClick.Add(&made, [onPress, pressed] { onPress(pressed); });
  }
}

}  // namespace tovin
