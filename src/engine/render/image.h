#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace tovin {

// How a picture meets its rectangle. In templates: "stretch", "fit", "cover", "tiled".
enum class ImageMode {
  // Fills the rectangle. A picture with a nine-slice border keeps its corners.
  Stretch,
  // Keeps its aspect and lies wholly inside, placed by the object's pivot.
  Fit,
  // Keeps its aspect and covers the rectangle; what is left over is cut off, by the object's pivot.
  Cover,
  // Repeats at its native size from the bottom left.
  Tiled,
};

// Which way `fillAmount` uncovers a picture. In templates: "none", "horizontal", "vertical", "radial".
enum class FillMethod { None, Horizontal, Vertical, Radial };

// Shows a sprite in its object's rectangle, or a flat colour if it has none.
//   <Image sprite="emoji/cat" mode="fit"/>   <Image colour="#00000080" takesPresses="true"/>
//   <Image sprite="kit/ring" fill="radial" fillOrigin="2" fillAmount="0.25"/>
class Image : public Graphic {
 public:
  Sprite sprite;
  ImageMode mode = ImageMode::Stretch;
  // Scales nine-slice corners and tiles.
  float detailScale = 1;
  // Scrolls the picture, which wraps round; 1 is a whole picture.
  Vec2 uvOffset;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Takes the sprite's size once, on creation.
  bool nativeSize = false;

  static void Describe(Schema& schema);

  // Gives the object the sprite's size, and so stops it stretching with its parent.
  void SetNativeSize();
  // Has its picture, or another it is about to show, rasterised ahead at the size it would now be drawn,
  // even while it is hidden: see Sprite::Prepare.
  void Prepare() const { Prepare(sprite); }
  void Prepare(const Sprite& shown) const;

  void Draw(Painter& painter) override;
  Depiction Depict() const override;

 protected:
  void OnCreate() override;
};

}  // namespace tovin
