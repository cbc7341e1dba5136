#pragma once

#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace tovin {

class LetterColoring;

// How the picture's rasters are drawn. Shown texel for texel, as they are made, they are read without
// filtering; smoothed, they stay soft when the window has grown or the picture flies into the gallery.
inline constexpr Filter kShownFilter = Filter::Bilinear;

// Paints one colourable part of a coloring picture: the disc of every stroke point of its region, into
// its own raster, where the part's shape is. Added by SvgHandler to the part's object, which it shows the
// raster on.
class IndividualColorPainter : public Component {
 public:
  // The raster is shown in squares of this many texels, so that a stroke sends only the squares it
  // touched to be drawn again, not the whole of a large part.
  static constexpr int kShownTile = 128;

  void OnColorSelected(int colorIndex, Vec2 position);
  void SetMyUniqueID(int id) { myUniqueID = id; }
  // The part's raster, white where its shape is, made at `texelsPerUnit` texels to a unit of its object's
  // rectangle. Its coverage now is the shape that paint keeps to.
  void SetMyUniqueTexture(Texture texture, float texelsPerUnit = 1);
  int MyUniqueID() const { return myUniqueID; }
  // The whole raster as painted; what is drawn are the tiles that show it.
  const Texture& MyTexture() const { return myTexture; }

 private:
  struct ShownTile {
    Texture texture;
    int x = 0;  // Its bottom left texel in myTexture.
    int y = 0;
  };

  void OnActivate() override;
  void OnDeactivate() override;
  void ShowInTiles();
  // Copies what the disc round `point` changed into the tiles that show it.
  void Show(int reach);

  Ref<LetterColoring> coloring_;  // The picture's, which hands it the stroke points and the brush.
  int myUniqueID = 0;
  Texture myTexture;
  Bitmap shape_;
  std::vector<ShownTile> tiles_;
  float texelsPerUnit_ = 1;
  float HalfWidth = 0;
  float HalfHeight = 0;
  Vec2 point;  // The last point painted, in texels of myTexture.
};

}  // namespace tovin
