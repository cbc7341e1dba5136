#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/skeleton/rig.h"

namespace tovin::tool {

struct SheetLayout {
  // Cells in a row.
  int frames = 10;
  // One cell for each clip, showing its middle, instead of a row.
  bool oneEach = false;
  // Pixels for one unit of the rig.
  float zoom = 0.5f;
  // What one cell shows of the rig's space.
  Rect view{{-175, -35}, {350, 400}};
};

struct SheetRow {
  const rig::Rig* rig = nullptr;
  const rig::Clip* clip = nullptr;
};

// Files by the name that a prop calls them.
using PictureFiles = std::map<std::string, std::filesystem::path>;

// Writes a PNG with a row of evenly spaced frames for each clip. Returns what went wrong.
std::vector<std::string> DrawSheet(const std::vector<SheetRow>& rows, const SheetLayout& layout,
                                   const PictureFiles& pictures, const std::string& path);

}  // namespace tovin::tool
