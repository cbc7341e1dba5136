#pragma once

#include <span>
#include <string_view>

#include "profiles/stored/stored_value.h"

namespace tovin {

// A game that keeps its screens, pictures and sounds in a pack of its own.
struct GamePack {
  const char* name;
  DeviceValue<int> delivered;  // 1 once the pack has been delivered, in this run or an earlier one.
  bool& requested;             // Its request flag in GamePackLoader. Every failure clears it.

  // In the order in which they are loaded at start-up.
  static std::span<const GamePack> All();
  // Null for any other pack.
  static const GamePack* Named(std::string_view name);

  bool IsAvailable() const;
};

}  // namespace tovin
