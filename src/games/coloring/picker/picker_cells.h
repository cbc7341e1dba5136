#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovin::picker_cells {

constexpr int kColumns = 3;
// Where the pack keeps each letter's thumbnail, named by the letter's id, and the cards they stand on.
constexpr std::string_view kThumbnailFolder = "thumbnails/";
constexpr std::string_view kBackgroundFolder = "backgrounds";

// Cells lean in turn, so that the grid looks like cards dealt on a table.
float TiltOf(int index);
// The card under a cell: the backgrounds in turn.
int BackgroundOf(int index, int backgroundCount);
// The sprite names of the pictures lying directly in a folder named `folder`, in the pack's order, from the
// pack's paths ("art/backgrounds/card_1.svg" gives "backgrounds/card_1").
std::vector<std::string> PicturesIn(const std::vector<std::string>& packPaths, std::string_view folder);

}  // namespace tovin::picker_cells
