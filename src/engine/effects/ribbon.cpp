#include "engine/effects/ribbon.h"

#include "engine/core/clock.h"
#include "engine/effects/ribbon_mesh.h"
#include "engine/scene/schema.h"

namespace tovin {

void Ribbon::Describe(Schema& schema) {
  Graphic::Describe(schema);
  schema.Field("sprite", &Ribbon::sprite)
      .Field("width", &Ribbon::width)
      .Field("taper", &Ribbon::taper)
      .Field("tiled", &Ribbon::tiled)
      .Field("tileLength", &Ribbon::tileLength)
      .Field("uvOffset", &Ribbon::uvOffset)
      .Field("flow", &Ribbon::flow)
      .Field("roundEnds", &Ribbon::roundEnds);
}

void Ribbon::Draw(Painter& painter) {
  if (width <= 0) return;
  const float aspect = sprite ? sprite.Size().x / sprite.Size().y : 1;
  const float copyLength = tileLength > 0 ? tileLength : width * aspect;
  const Vec2 offset = uvOffset - Vec2(static_cast<float>(std::fmod(flow * Clock::Now(), 1.0)), 0);
  painter.SetTransform(Matrix());
  const RibbonMesh mesh = BuildRibbon(WorldPath(), {width, width * taper, tiled ? copyLength : 0, offset,
                                                    colour, roundEnds, 1 / painter.PixelsPerUnit()});
  painter.Mesh(sprite, {copyLength, width}, mesh.vertices, mesh.indices, tiled || offset != Vec2());
}

// Lines and trails are the two kinds of ribbon, so they live with their base.
TOVIN_COMPONENT(Line);
void Line::Describe(Schema& schema) {
  Ribbon::Describe(schema);
  schema.Field("points", &Line::points);
}

// Lines and trails are the two kinds of ribbon, so they live with their base.
TOVIN_COMPONENT(Trail);
void Trail::Describe(Schema& schema) {
  Ribbon::Describe(schema);
  schema.Field("emitting", &Trail::emitting).Field("spacing", &Trail::spacing);
}

void Trail::AddPoint(Vec2 world) {
  if (points_.empty() || Distance(points_.back(), world) >= spacing) points_.push_back(world);
}

void Trail::OnDeactivate() {
  if (!Self().IsActive()) Clear();
}

void Trail::OnLateFrame() {
  if (emitting) AddPoint(Self().WorldPosition());
}

std::vector<Vec2> Trail::WorldPath() const {
  std::vector<Vec2> path = points_;
  if (!emitting || path.empty()) return path;
  // The tip takes the last point's place: a tiny last segment would make the end swing about.
  if (path.size() > 1) path.pop_back();
  path.push_back(Self().WorldPosition());
  return path;
}

}  // namespace tovin
