#include "games/coloring/picture/individual_color_painter.h"

#include "engine/scene/schema.h"
#include "games/coloring/picture/letter_coloring.h"

namespace tovin {

TOVIN_COMPONENT(IndividualColorPainter);

void IndividualColorPainter::OnCreate() {
  const Vec2 size = Self().Size();
  HalfWidth = size.x / 2;
  HalfHeight = size.y / 2;
}

void IndividualColorPainter::OnActivate() {
  LetterColoring::OnColorSelected.Add(this, &IndividualColorPainter::OnColorSelected);
}

void IndividualColorPainter::OnDeactivate() { LetterColoring::OnColorSelected.Remove(this); }

void IndividualColorPainter::SetMyUniqueTexture(Texture texture, float texelsPerUnit) {
  myTexture = std::move(texture);
  shape_ = myTexture ? myTexture.Pixels() : Bitmap();
  texelsPerUnit_ = texelsPerUnit;
  // The object may have been sized to its part after the painter was added.
  OnCreate();
}

void IndividualColorPainter::OnColorSelected(int colorIndex, Vec2 position) {
  if (colorIndex != myUniqueID || !myTexture) return;
  const Vec2 local = Self().ToLocal(position);
  point = Vec2(local.x + HalfWidth, local.y + HalfHeight) * texelsPerUnit_;
  Brush brush = LetterColoring::CurrentBrush();
  brush.radius = static_cast<float>(brushSize);
  // A disc that misses the shape leaves the texture alone, so it is not sent to be drawn again.
  if (DiscMeetsShape(shape_, point, brush.radius * texelsPerUnit_)) {
    StampDisc(myTexture.Edit(), shape_, point, brush, texelsPerUnit_);
  }
}

}  // namespace tovin
