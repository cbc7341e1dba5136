#include "games/coloring/picture/letter_coloring.h"

#include <cmath>

#include "engine/scene/schema.h"
#include "games/coloring/picture/coloring_link.h"

namespace tovin {

TOVIN_COMPONENT(LetterColoring);
TOVIN_COMPONENT(LetterColoringHelper);

Brush LetterColoring::CurrentBrush() { return {.type = brushType, .colour = brushColor, .tile = colorArray}; }

ColoringScreenLink* LetterColoring::letterColoringManager() const {
  return Self().Pointer<ColoringScreenLink>();
}

void LetterColoring::EmptyColorSet() { regions_.Clear(); }

void LetterColoring::PopulateColorSet(Rgba colour) { regions_.Add(colour); }

int LetterColoring::CurrentUniqueColorIndex() const { return regions_.LastIndex(); }

void LetterColoring::SetMainTexture(Bitmap texture, float texelsPerUnit) {
  texelsPerUnit_ = texelsPerUnit;
  mainTextureData = Texture(texture, Filter::Point);
  regions_.SetPixels(std::move(texture));
}

void LetterColoring::ModifyMainTexture(const Bitmap& texture, float offsetX, float offsetY) {
  const Bitmap& map = regions_.Pixels();
  const int ox = static_cast<int>(offsetX * texelsPerUnit_) + (map.Width() / 2 - texture.Width() / 2);
  const int oy = static_cast<int>(offsetY * texelsPerUnit_) + (map.Height() / 2 - texture.Height() / 2);
  regions_.Paste(texture, ox, oy);
  // Written back once, as a whole.
  mainTextureData = Texture(regions_.Pixels(), Filter::Point);
}

Rgba LetterColoring::GetColorFromTexture(int x, int y) const { return regions_.At(x, y); }

int LetterColoring::GetUniqueColorIndex(Rgba colour) const { return regions_.IndexOf(colour); }

void LetterColoring::ColorLetter(float x, float y, Ref<Object> mainBGImage) {
  if (!mainBGImage) return;
  const Vec2 local = mainBGImage->ToLocal({x, y});
  const Vec2 size = mainBGImage->Size();
  const int texelX = static_cast<int>((local.x + size.x / 2) * texelsPerUnit_);
  const int texelY = static_cast<int>((local.y + size.y / 2) * texelsPerUnit_);
  const int found = GetUniqueColorIndex(GetColorFromTexture(texelX, texelY));
  if (currentColorIndex == RegionMap::kNoRegion) currentColorIndex = found;
  InvokeColorSelectedEvent(currentColorIndex, {x, y});
}

void LetterColoring::InvokeColorSelectedEvent(int colorIndex, Vec2 position) {
  if (OnColorSelected.HasListeners()) OnColorSelected(colorIndex, position);
}

void LetterColoring::SetColor(Colour colour) { brushColor = Rgba::Of(colour); }

void LetterColoring::SetBrushType(int type) { brushType = type; }

int LetterColoring::GetBrushType() const { return brushType; }

void LetterColoring::SetTexture(const std::string& textureName, const std::string& parentName) {
  ColoringScreenLink* screen = letterColoringManager();
  const Texture tile = screen ? screen->FindTexture(textureName, parentName) : Texture();
  const Bitmap* pixels = tile ? &tile.Pixels() : nullptr;
  if (!pixels || pixels->Width() != Brush::kTileSize || pixels->Height() != Brush::kTileSize) {
    LogWarning("No {}x{} tile \"{}\" in \"{}\": the brush stays as it was", Brush::kTileSize,
               Brush::kTileSize, textureName, parentName);
    return;
  }
  brushTexture = tile;
  colorArray = pixels->Pixels();
}

}  // namespace tovin
