#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace tovin {

// Paints one colourable part of a coloring picture: the disc of every stroke point of its region, into
// its own raster, where the part's shape is. Added by SvgHandler to the part's object.
class IndividualColorPainter : public Component {
 public:
  static inline int& brushSize = PerRun(15);  // The disc's radius, in units of the picture.

  void OnColorSelected(int colorIndex, Vec2 position);
  void SetMyUniqueID(int id) { myUniqueID = id; }
  // The part's raster, white where its shape is, made at `texelsPerUnit` texels to a unit of its object's
  // rectangle. Its coverage now is the shape that paint keeps to.
  void SetMyUniqueTexture(Texture texture, float texelsPerUnit = 1);
  int MyUniqueID() const { return myUniqueID; }
  const Texture& MyTexture() const { return myTexture; }

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  int myUniqueID = 0;
  Texture myTexture;
  Bitmap shape_;
  float texelsPerUnit_ = 1;
  float HalfWidth = 0;
  float HalfHeight = 0;
  Vec2 point;  // The last point painted, in texels of myTexture.
};

}  // namespace tovin
