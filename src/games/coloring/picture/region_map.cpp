/*
 * Keeps the map's texels and numbers region colours from 1 in the order they are added. The two
 * are tied only by exact colour, so a texel read with At finds its region through IndexOf.
 */
#include "games/coloring/picture/region_map.h"

#include <algorithm>
#include <tuple>

namespace tovin {

bool RgbaOrder::operator()(const Rgba& a, const Rgba& b) const {
  return std::tie(a.r, a.g, a.b, a.a) < std::tie(b.r, b.g, b.b, b.a);
}

void RegionMap::Clear() {
  colorToIntMap.clear();
  uniqueColorIndex = 0;
}

int RegionMap::Add(Rgba colour) {
  // The count moves on only when the colour is new, so parts with the same fill share one region.
  const auto [found, added] = colorToIntMap.try_emplace(colour, uniqueColorIndex + 1);
  if (added) ++uniqueColorIndex;
  return found->second;
}

int RegionMap::IndexOf(Rgba colour) const {
  const auto found = colorToIntMap.find(colour);
  return found == colorToIntMap.end() ? kNoRegion : found->second;
}

void RegionMap::Paste(const Bitmap& letter, int x, int y) {
  for (int row = 0; row < letter.Height(); ++row) {
    for (int column = 0; column < letter.Width(); ++column) {
      const Rgba texel = letter.At(column, row);
      // A partly clear texel replaces the one below unblended, so pasting mixes no new colours.
      if (texel.a != 0 && mainTextureDataArray.Contains(x + column, y + row)) {
        mainTextureDataArray.At(x + column, y + row) = texel;
      }
    }
  }
}

Rgba RegionMap::At(int x, int y) const {
  // The clamps below need a width and height of at least one.
  if (mainTextureDataArray.Empty()) return {};
  return mainTextureDataArray.At(std::clamp(x, 0, mainTextureDataArray.Width() - 1),
                                 std::clamp(y, 0, mainTextureDataArray.Height() - 1));
}

}  // namespace tovin
