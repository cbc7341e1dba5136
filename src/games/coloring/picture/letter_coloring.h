#pragma once

#include <string>
#include <vector>

#include "engine/core/colour.h"
#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "games/coloring/picture/brush.h"
#include "games/coloring/picture/region_map.h"

namespace tovin {

class ColoringScreenLink;

// The region map of the coloring screen, and the stroke's half of painting: each stroke point is looked
// up in the map, the first region met is kept for the rest of the stroke, and the point is handed to the
// painters of that region. Lives on the screen's root.
class LetterColoring : public Component {
 public:
  // Raised once for every stroke point, to the painters below: the stroke's region index (or -1) and the
  // world point.
  Event<int, Vec2> strokePoint;

  // The region of the stroke in progress; -1 until one has been met.
  int currentColorIndex = RegionMap::kNoRegion;

  // The brush as the painters read it.
  Brush CurrentBrush() const { return {.type = brushType_, .colour = brushColor_, .tile = tile_}; }

  // Region map.
  void EmptyColorSet();
  void PopulateColorSet(Rgba colour);
  int CurrentUniqueColorIndex() const;
  // The map's texels are `texelsPerUnit` to a unit of the background's rectangle.
  void SetMainTexture(Bitmap texture, float texelsPerUnit);
  // Pastes a letter raster with its bottom left at that texel of the map.
  void ModifyMainTexture(const Bitmap& texture, int offsetX, int offsetY);
  // Where a world point lies in the map, in texels, the map framing the background's rectangle.
  Vec2 MapTexelAt(const Object& background, Vec2 world) const;
  Rgba GetColorFromTexture(int x, int y) const;
  int GetUniqueColorIndex(Rgba colour) const;
  const Texture& MainTexture() const { return mainTextureData; }
  float TexelsPerUnit() const { return texelsPerUnit_; }

  // Strokes.
  void ColorLetter(float x, float y, Ref<Object> mainBGImage);
  void ResetIndex() { currentColorIndex = RegionMap::kNoRegion; }
  void InvokeColorSelectedEvent(int colorIndex, Vec2 position);

  // Brush.
  void SetColor(Colour colour);
  void SetBrushType(int type);
  int GetBrushType() const;
  // Takes the tile from the screen; keeps the brush as it was when the screen has no such tile.
  void SetTexture(const std::string& textureName, const std::string& parentName);

 private:
  ColoringScreenLink* letterColoringManager() const;

  // The solid brush's colour; the texture brush's tile (see Brush); which of the two paints.
  Rgba brushColor_{255, 255, 255, 255};
  std::vector<Rgba> tile_;
  int brushType_ = kSolidBrush;
  Texture brushTexture;
  Texture mainTextureData;
  RegionMap regions_;
  float texelsPerUnit_ = 1;
};

// Marks the coloring screen's set of templates; it has no behaviour of its own.
class LetterColoringHelper : public Component {};

}  // namespace tovin
