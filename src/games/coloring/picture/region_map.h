// The region map of a coloring picture: one raster of the background with the letter pasted in, in which
// every colourable part keeps its own fill colour, and the table from those colours to region indices.
#pragma once

#include <map>

#include "engine/render/bitmap.h"

namespace tovin {

// Colours compare only when all four channels are equal, so the blended pixels on a region's border
// belong to no region.
struct RgbaOrder {
  bool operator()(const Rgba& a, const Rgba& b) const;
};

class RegionMap {
 public:
  static constexpr int kNoRegion = -1;

  // Forgets every region colour: the next one met is region 1 again.
  void Clear();
  // Gives a new colour the next index; a known one keeps its own. Returns the colour's index.
  int Add(Rgba colour);
  // The last index given; 0 when none.
  int LastIndex() const { return uniqueColorIndex; }
  // kNoRegion for a colour that is no region's.
  int IndexOf(Rgba colour) const;

  void SetPixels(Bitmap pixels) { mainTextureDataArray = std::move(pixels); }
  const Bitmap& Pixels() const { return mainTextureDataArray; }
  // Lays `letter` over the map with its bottom left at (x, y). Its clear texels, and those that fall
  // outside the map, leave the map as it was.
  void Paste(const Bitmap& letter, int x, int y);
  // The texel at (x, y), or the nearest edge texel for a place outside; clear on an empty map.
  Rgba At(int x, int y) const;

 private:
  Bitmap mainTextureDataArray;  // Row 0 at the bottom.
  std::map<Rgba, int, RgbaOrder> colorToIntMap;
  int uniqueColorIndex = 0;
};

}  // namespace tovin
