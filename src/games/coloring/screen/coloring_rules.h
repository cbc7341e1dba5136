// The coloring screen's rules that need no screen: which letters it shows and in what order, the background
// each letter stands on, which pack file a brush tile is, the four paints of the colour panel, and the
// sounds that take turns.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace tovin::coloring {

// A picture's name is its file's name up to the first ".": "BG 01" for "art/bg/BG 01.svg".
std::string PictureName(std::string_view path);

// The letters of the list that have a drawing, in its order. A letter without one could never be shown.
std::vector<std::string> LettersWithDrawings(const std::vector<std::string>& letters,
                                             const std::function<bool(const std::string&)>& hasDrawing);
// The letter's place in the list; the first for an id that the list lacks.
int LetterPlace(const std::vector<std::string>& letters, std::string_view id);
// After the last letter comes the first.
int NextLetterPlace(int place, int count);

// The backgrounds, in the pack's order: every file whose folder is "bg".
std::vector<std::string> BackgroundPaths(const std::vector<std::string>& assetNames);
// Letter k stands on background k mod count; without backgrounds on none.
std::optional<int> BackgroundPlace(int letterPlace, int backgroundCount);

// The first file, in the pack's order, whose path holds the folder name and whose picture name is the tile's,
// both in any case.
std::optional<std::string> TilePath(const std::vector<std::string>& assetNames, std::string_view tileName,
                                    std::string_view folderName);

// One of the colour panel's four paints.
struct PaintMode {
  std::string_view name;
  int brushType;                // 1 paints the button's colour, 0 a tile.
  std::string_view tileSuffix;  // After the button's name, for a tile.
  float listX;                  // Where the colours stand while the list shows.
  Vec2 chosenAt;                // Where the chosen colour's graphic pops out to.
  float aboveY;                 // Where the graphics above it move up to.
  int defaultButton;            // Chosen with the mode.
};
inline constexpr PaintMode kPaintModes[] = {
    {"CrayonColorMode", 0, "-pet", 115, {-21, 40}, 80, 8},
    {"PatternColorMode", 0, "-1", 115, {-21, 40}, 80, 1},
    {"WaterColorMode", 1, "", 130, {-24, 20}, 40, 8},
    {"GlitterColorMode", 0, "-pet", 115, {-21, 40}, 80, 8},
};
inline constexpr float kHiddenListX = 270;
// Null for a name that is none of the four.
const PaintMode* PaintModeNamed(std::string_view name);

// Sounds numbered 1 to `last` take turns: after `last` comes 1.
int NextInTurn(int number, int last);

}  // namespace tovin::coloring
