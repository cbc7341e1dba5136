/*
 * Paints stamps into a stack of one-colour layers, and draws or saves the stack from the bottom
 * up. The pen adds to the top layer, while the eraser goes through all of them. SetEraser picks
 * the tool and its width together, and puts the colour back to the pen's.
 */
#include "tracing/writing/board/painting.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kBrushFactor = 0.125f;

}  // namespace

TOVIN_COMPONENT(Painting);
TOVIN_COMPONENT_FORMERLY(Painting, LW_Painting);

void Painting::Describe(Schema& schema) {
  Graphic::Describe(schema);
  schema.Field("brushSize", &Painting::brushSize);
}

void Painting::Paint(const Stamp& stamp) {
  // With a brush size of 400 the pen's radius is 400 * 0.125 * 0.5 / 2 = 12.5 sheet pixels, or
  // 0.025 of the board; the eraser's is twice that.
  const float radius = brushSize * kBrushFactor * brushScale / 2 / InkLayer::kSheetSize;
  if (isErasing_) {
    for (InkLayer& layer : layers_) layer.Apply(stamp, radius, true);
    return;
  }
  // Only the top layer is compared, so going back to an earlier colour starts a new layer and
  // covers what lies between.
  if (layers_.empty() || layers_.back().colour != paintColor) layers_.emplace_back(paintColor);
  layers_.back().Apply(stamp, radius, false);
}

void Painting::SetEraser(bool isEraser) {
  isErasing_ = isEraser;
  brushScale = isEraser ? kEraserScale : kPenScale;
  SetPaintColor(kPenColour);
}

void Painting::ClearPainting() {
  layers_.clear();
  SetEraser(false);
}

Bitmap Painting::GetPaintedTexture() const {
  Bitmap picture(InkLayer::kSheetSize, InkLayer::kSheetSize);
  for (const InkLayer& layer : layers_) layer.PaintOver(picture);
  return picture;
}

void Painting::Draw(Painter& painter) {
  const int side = std::max<int>(1, std::lround(Self().Size().x * painter.PixelsPerUnit()));
  for (InkLayer& layer : layers_) painter.Draw(layer.Shown(side), Self().LocalRect(), layer.colour);
}

}  // namespace tovin
