/*
 * Listens to the picture's stroke points while active and takes those that carry its own region
 * index. Each one is stamped into the full raster, myTexture, and the changed rectangle is then
 * copied into the small tile textures that are on show. Points are ignored until
 * SetMyUniqueTexture has supplied a raster.
 */
#include "games/coloring/picture/individual_color_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "games/coloring/picture/letter_coloring.h"

namespace tovin {

TOVIN_COMPONENT(IndividualColorPainter);

void IndividualColorPainter::OnActivate() {
  coloring_ = Self().GetInParents<LetterColoring>();
  if (coloring_) coloring_->strokePoint.Add(this, &IndividualColorPainter::OnColorSelected);
}

void IndividualColorPainter::OnDeactivate() {
  if (coloring_) coloring_->strokePoint.Remove(this);
}

void IndividualColorPainter::SetMyUniqueTexture(Texture texture, float texelsPerUnit) {
  myTexture = std::move(texture);
  // Kept apart from the raster, which paint overwrites. StampDisc takes coverage from this copy,
  // so painting a soft edge again does not thin it further.
  shape_ = myTexture ? myTexture.Pixels() : Bitmap();
  texelsPerUnit_ = texelsPerUnit;
  const Vec2 size = Self().Size();
  HalfWidth = size.x / 2;
  HalfHeight = size.y / 2;
  ShowInTiles();
}

void IndividualColorPainter::ShowInTiles() {
  // The tiles of an earlier raster go first, so that a second call does not leave them lying under
  // the new ones.
  for (const Ref<Object>& child : Self().Children()) {
    if (child->name == "Tile") child->Destroy();
  }
  tiles_.clear();
  const Bitmap& raster = shape_;
  const float width = static_cast<float>(raster.Width());
  const float height = static_cast<float>(raster.Height());
  for (int y = 0; y < raster.Height(); y += kShownTile) {
    for (int x = 0; x < raster.Width(); x += kShownTile) {
      // The last column and row may be smaller: a raster 300 texels wide gives tiles of 128, 128
      // and 44.
      const int across = std::min(kShownTile, raster.Width() - x);
      const int up = std::min(kShownTile, raster.Height() - y);
      ShownTile& tile =
          tiles_.emplace_back(ShownTile{Texture(raster.Cropped(x, y, across, up), kShownFilter), x, y});
      // Anchored by shares of the part, so that neighbours meet exactly.
      Object& shown = Object::Create("Tile", &Self());
      shown.anchorMin = {x / width, y / height};
      shown.anchorMax = {(x + across) / width, (y + up) / height};
      shown.Add<Image>().sprite = Sprite(tile.texture, Self().name);
    }
  }
}

void IndividualColorPainter::OnColorSelected(int colorIndex, Vec2 position) {
  if (colorIndex != myUniqueID || !myTexture || !coloring_) return;
  const Vec2 local = Self().ToLocal(position);
  // Moves the origin from the middle of the part to its bottom left corner, then scales to texels.
  // For a part 200 units wide at 2 texels per unit, local x 0 becomes (0 + 100) * 2 = 200.
  point = Vec2(local.x + HalfWidth, local.y + HalfHeight) * texelsPerUnit_;
  const Brush brush = coloring_->CurrentBrush();
  // The whole raster is never drawn itself, so editing it sends nothing to the driver.
  if (StampDisc(myTexture.Edit(), shape_, point, brush, texelsPerUnit_)) {
    Show(static_cast<int>(std::ceil(brush.radius * texelsPerUnit_)));
  }
}

void IndividualColorPainter::Show(int reach) {
  const int px = static_cast<int>(point.x), py = static_cast<int>(point.y);
  const Bitmap& raster = myTexture.Pixels();
  for (ShownTile& tile : tiles_) {
    const Vec2 size = tile.texture.Size();
    // The far end is exclusive, like the disc's own. At px 130 with a reach of 15, texels 115 to
    // 144 are copied: 115 to 127 into the first tile, 128 to 144 into the second.
    const int firstX = std::max(px - reach, tile.x),
              endX = std::min(px + reach, tile.x + static_cast<int>(size.x));
    const int firstY = std::max(py - reach, tile.y),
              endY = std::min(py + reach, tile.y + static_cast<int>(size.y));
    // Skipped before Edit is called, so that a tile the disc misses is not opened for writing.
    if (firstX >= endX || firstY >= endY) continue;
    Bitmap& shown = tile.texture.Edit();
    for (int y = firstY; y < endY; ++y) {
      // Source and target are the same texel: the raster counts from its own corner, the tile from
      // tile.x and tile.y.
      std::copy_n(&raster.At(firstX, y), endX - firstX, &shown.At(firstX - tile.x, y - tile.y));
    }
  }
}

}  // namespace tovin
