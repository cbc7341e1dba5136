#pragma once

#include <span>
#include <string_view>

#include "platform/delivery/pack_delivery.h"

namespace tovin {

// A game that keeps its screens, pictures and sounds in a pack of its own.
struct GamePack {
  const char* name;
  const char* availabilityKey;  // The device preference that is 1 once the pack has been delivered.
  bool& requested;              // Its request flag in AssetBundleManager. Every failure clears it.

  // In the order in which they are loaded at start-up.
  static std::span<const GamePack> All();
  // Null for any other pack.
  static const GamePack* Named(std::string_view name);

  bool IsAvailable() const;
  // Why its latest delivery in this run failed; None if it has not.
  static DeliveryError LastError(std::string_view name);
};

}  // namespace tovin
