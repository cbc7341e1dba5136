#pragma once

#include <vector>

#include "engine/render/graphic.h"
#include "tracing/writing/board/ink_layer.h"

namespace tovin {

// A square board and what has been painted on it. Places are fractions of the board, from its bottom left.
class Painting : public Graphic {
 public:
  static void Describe(Schema& schema);

  void Paint(float u, float v) { Paint({{u, v}, {u, v}}); }
  void Paint(const Stamp& stamp);
  void SetEraser(bool isEraser);
  void SetPaintColor(Colour paint) { paintColor = paint; }
  // Also goes back to the black pen.
  void ClearPainting();
  // 500 by 500, and clear where there is no paint.
  Bitmap GetPaintedTexture() const;

  void Draw(Painter& painter) override;

 private:
  static constexpr float kPenScale = 0.5f;
  static constexpr float kEraserScale = 1;
  static constexpr Colour kPenColour{0, 0, 0};

  float brushSize = 400;  // The pen's line is a sixteenth of this, in pixels of the saved picture.
  float brushScale = kPenScale;
  bool isErasing_ = false;
  Colour paintColor = kPenColour;
  std::vector<InkLayer> layers_;  // From the bottom up.
};

}  // namespace tovin
