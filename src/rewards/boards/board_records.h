// What the active child has collected on the two boards, and what they offer her next.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "profiles/store/xml.h"

namespace tovin::boards {

inline constexpr int kStickerCount = 117;
inline constexpr int kStampCount = 38;
inline constexpr size_t kStampsOffered = 3;

struct PlacedSticker {
  int id;
  Vec2 place;
  XmlNode record;
};

// These skip a record that cannot be understood.
std::vector<int> TakenStickers();
std::vector<int> CollectedStamps();
// Those that come back to the board, newest first.
std::vector<PlacedSticker> NewestStickers();

// Saved before it returns.
void RecordSticker(const std::string& id, const std::string& slot, Vec2 place);

// The tray from left to right.
std::vector<int> StickersToOffer(std::vector<int> taken);
// The lowest that are missing, made up with random ones; for a first stamp, all random.
std::vector<int> StampsToOffer(const std::vector<int>& collected);

}  // namespace tovin::boards
