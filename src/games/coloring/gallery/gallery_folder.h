#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace tovin {

// The coloring gallery's pictures, one JPG each in the data folder, kept for every child of the device.
namespace gallery_folder {

constexpr int kPictureWidth = 880;
constexpr int kPictureHeight = 610;
// A cell of the grid shows the picture at a quarter of its size, which keeps a long gallery small in memory.
constexpr int kThumbnailShrink = 4;

std::string Folder();
// Whether the picker should offer the gallery: the folder holds at least one picture.
bool HasPictures();
// The pictures' paths, newest first; pictures written in the same instant come by their numbers, highest
// first. A missing folder has none. Links and anything else that is not a plain file are left out, so that
// nothing found here leads outside the folder.
std::vector<std::string> Pictures();
// True only for a plain file directly inside the folder: what may be shown, shared or printed.
bool Holds(const std::string& path);

// The picture's pixels, or none when the file is missing or does not decode as a picture of the gallery's
// size.
std::optional<Bitmap> Decode(const std::string& path);
// A smaller copy, each pixel the average of a `factor` by `factor` square.
Bitmap Shrunk(const Bitmap& picture, int factor);
// The cell's name: the file name without its folder, cut at its first ".".
std::string CellName(const std::string& path);

}  // namespace gallery_folder
}  // namespace tovin
