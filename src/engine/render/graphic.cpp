#include "engine/render/graphic.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace tovin {

// A hit area is a graphic that draws nothing, so it lives with the base of all graphics.
TOVIN_COMPONENT(HitArea);

void Graphic::Describe(Schema& schema) {
  schema.Field("colour", &Graphic::colour)
      .Field("takesPresses", &Graphic::takesPresses)
      .Field("grey", &Graphic::grey)
      .Field("sorting", &Graphic::sorting);
}

void Graphic::DrawOutline(Painter& painter, Colour rim, Vec2 distance) {
  const float pixels = std::max(distance.x, distance.y) * painter.PixelsPerUnit();
  const int copies = pixels <= 3 ? 8 : pixels <= 8 ? 12 : 16;
  // The rim also lies under the graphic and would darken it, so it fades faster than the graphic does.
  const float fade = Clamp01(painter.tint.a * colour.a);
  const float opacity = Clamp01(rim.a) * fade * fade * fade;
  // About half the copies pile up at any point of the rim.
  painter.tint = (rim * painter.tint).WithAlpha(1 - std::pow(1 - opacity, 2.f / copies));
  painter.silhouette = true;
  for (int copy = 0; copy < copies; ++copy) {
    Painter shifted = painter;
    shifted.SetTransform(painter.Transform() * Matrix::Of(Direction(360.f * copy / copies) * distance));
    Draw(shifted);
  }
}

bool Graphic::Covers(Vec2 localPoint) const { return Self().LocalRect().Contains(localPoint); }

}  // namespace tovin
