/*
 * Keeps the picture's region map, in which a texel's colour tells its region, together with the
 * brush settings. ColorLetter turns a world point into a texel of the map, looks up the region
 * there and sends its index with the point to the strokePoint listeners. Those listeners do the
 * painting and ask back for the current brush.
 */
#include "games/coloring/picture/letter_coloring.h"

#include <cmath>

#include "engine/scene/schema.h"
#include "games/coloring/picture/coloring_link.h"

namespace tovin {

TOVIN_COMPONENT(LetterColoring);
// A behaviourless marker of the same coloring templates.
TOVIN_COMPONENT(LetterColoringHelper);

ColoringScreenLink* LetterColoring::letterColoringManager() const {
  return Self().Pointer<ColoringScreenLink>();
}

void LetterColoring::EmptyColorSet() { regions_.Clear(); }

void LetterColoring::PopulateColorSet(Rgba colour) { regions_.Add(colour); }

int LetterColoring::CurrentUniqueColorIndex() const { return regions_.LastIndex(); }

void LetterColoring::SetMainTexture(Bitmap texture, float texelsPerUnit) {
  texelsPerUnit_ = texelsPerUnit;
  // Made from the bitmap before it is moved into regions_ on the next line. Point filtering keeps
  // neighbouring region colours from blending into one that belongs to no region.
  mainTextureData = Texture(texture, Filter::Point);
  regions_.SetPixels(std::move(texture));
}

void LetterColoring::ModifyMainTexture(const Bitmap& texture, int offsetX, int offsetY) {
  regions_.Paste(texture, offsetX, offsetY);
  // Written back once, as a whole.
  mainTextureData = Texture(regions_.Pixels(), Filter::Point);
}

Vec2 LetterColoring::MapTexelAt(const Object& background, Vec2 world) const {
  const Vec2 size = background.Size();
  const Bitmap& map = regions_.Pixels();
  // A background without area gives texel 0, 0 rather than a division by zero.
  if (size.x <= 0 || size.y <= 0) return {};
  // Half the size moves the origin from the middle to the corner. With a background 400 wide and a
  // map 800 wide, local x 0 becomes (0 + 200) * 2 = 400.
  return (background.ToLocal(world) + size / 2) * Vec2(map.Width() / size.x, map.Height() / size.y);
}

Rgba LetterColoring::GetColorFromTexture(int x, int y) const { return regions_.At(x, y); }

int LetterColoring::GetUniqueColorIndex(Rgba colour) const { return regions_.IndexOf(colour); }

void LetterColoring::ColorLetter(float x, float y, Ref<Object> mainBGImage) {
  if (!mainBGImage) return;
  const Vec2 texel = MapTexelAt(*mainBGImage, {x, y});
  const int found =
      GetUniqueColorIndex(GetColorFromTexture(static_cast<int>(texel.x), static_cast<int>(texel.y)));
  // The first region found is held on to: a stroke that begins in region 2 and strays over region
  // 5 still sends 2, so the neighbour is not painted.
  if (currentColorIndex == RegionMap::kNoRegion) currentColorIndex = found;
  InvokeColorSelectedEvent(currentColorIndex, {x, y});
}

void LetterColoring::InvokeColorSelectedEvent(int colorIndex, Vec2 position) {
  if (strokePoint.HasListeners()) strokePoint(colorIndex, position);
}

void LetterColoring::SetColor(Colour colour) { brushColor_ = Rgba::Of(colour); }

void LetterColoring::SetBrushType(int type) { brushType_ = type; }

int LetterColoring::GetBrushType() const { return brushType_; }

void LetterColoring::SetTexture(const std::string& textureName, const std::string& parentName) {
  ColoringScreenLink* screen = letterColoringManager();
  const Texture tile = screen ? screen->FindTexture(textureName, parentName) : Texture();
  const Bitmap* pixels = tile ? &tile.Pixels() : nullptr;
  // Brush::UsesTile accepts exactly kTileSize squared texels, so a tile of another size is refused
  // here and the former one stays in use.
  if (!pixels || pixels->Width() != Brush::kTileSize || pixels->Height() != Brush::kTileSize) {
    LogWarning("No {}x{} tile \"{}\" in \"{}\": the brush stays as it was", Brush::kTileSize,
               Brush::kTileSize, textureName, parentName);
    return;
  }
  // Set together with tile_, whose texels come from this texture.
  brushTexture = tile;
  tile_ = pixels->Pixels();
}

}  // namespace tovin
