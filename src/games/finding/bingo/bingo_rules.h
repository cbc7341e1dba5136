// Dealing a bingo board and finding a line on it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace tovin {

inline constexpr size_t kBingoCells = 9;

struct BingoPicture {
  std::string assignedCharacter;
  std::string objectName;  // Names the word's clip too.
  Sprite sprite;
};

// A picture each for nine different letters; fewer if the language has not so many.
std::vector<BingoPicture> DealBingoPictures();

using BingoLine = std::array<int, 3>;
// The first full row, column or diagonal, in that order. A board that is not full has no lines.
std::optional<BingoLine> CheckForBingo(const std::vector<bool>& matched);

}  // namespace tovin
