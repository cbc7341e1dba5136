#include "engine/render/graphic.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace tovin {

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
  // The copies pile up and lie under the graphic, so a fading rim has to fade faster than it.
  const float fade = painter.tint.a * colour.a;
  painter.tint = (rim * painter.tint).WithAlpha(rim.a * fade * fade * fade);
  painter.silhouette = true;
  for (int copy = 0; copy < copies; ++copy) {
    Painter shifted = painter;
    shifted.SetTransform(painter.Transform() * Matrix::Of(Direction(360.f * copy / copies) * distance));
    Draw(shifted);
  }
}

bool Graphic::Covers(Vec2 localPoint) const { return Self().LocalRect().Contains(localPoint); }

}  // namespace tovin
