#pragma once

#include <string_view>

#include "engine/scene/templates.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

// What the home screen needs of the packs that hold games and the lion's room, each known by its name.
struct PackRoad {
  // The rooms' pack and its screen keep the names they are published and stored under on devices.
  static constexpr const char* kRoomPack = "dovazevadorared";
  static constexpr const char* kRoomScreen = "DovazEvadOrared";

  // This build comes with the pack, and the pack with that screen, whether or not it has been delivered. An
  // installed pack found damaged has none.
  static bool Ships(std::string_view pack, std::string_view screen);
  // To this device, in this run or an earlier one.
  static bool WasDelivered(std::string_view pack);
  static bool IsLoaded(std::string_view pack);
  static bool IsOnItsWay(std::string_view pack);
  // Empty unless the pack is loaded and holds it.
  static Template Screen(std::string_view pack, std::string_view screen);
  // Starts the download, or tells the grown-up why it cannot; a game's pack that then fails to come is
  // told of too.
  static void Request(std::string_view pack);
};

inline constexpr DeviceValue<int> kRoomsOpenedOnce{
    "isnewTovinRoomOpened", 0, "1 once the rooms were opened; till then their button is new."};

}  // namespace tovin
