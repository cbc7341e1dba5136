#include "games/video/screen/background_gradient.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/bitmap.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Texels a side. Filtering between them is smooth enough: the colour bends less than a level within one.
constexpr int kGlowTexels = 64;
// The glow's reach from the middle, as a share of the half diagonal, so that it ends at the corners.
constexpr float kReach = std::numbers::sqrt2_v<float>;

Colour Mix(Colour from, Colour to, float share) { return from * (1 - share) + to * share; }

// How far the glow has gone from the centre colour toward the edge's at `uv`: softly at both ends, along
// ellipses that fit the rectangle's shape.
float ShareAt(Vec2 uv) {
  const float reach = std::min(kReach * (uv - Vec2(0.5f, 0.5f)).Length(), 1.f);
  return reach * reach * (3 - 2 * reach);
}

// Each texel holds the glow at its own centre, so that filtering between them draws the curve.
Bitmap GlowPicture(Colour centre, Colour edge) {
  Bitmap picture(kGlowTexels, kGlowTexels);
  for (int y = 0; y < kGlowTexels; ++y) {
    for (int x = 0; x < kGlowTexels; ++x) {
      const Vec2 uv =
          (Vec2(static_cast<float>(x), static_cast<float>(y)) + Vec2(0.5f, 0.5f)) * (1.f / kGlowTexels);
      picture.At(x, y) = Rgba::Of(Mix(centre, edge, ShareAt(uv)));
    }
  }
  return picture;
}

}  // namespace

TOVIN_COMPONENT(BackgroundGradient);

void BackgroundGradient::Describe(Schema& schema) {
  Graphic::Describe(schema);
  schema.Field("centre", &BackgroundGradient::centre).Field("edge", &BackgroundGradient::edge);
}

void BackgroundGradient::SetColor(std::string_view property, Colour value) {
  if (property == kCentre) {
    centre = value;
  } else if (property == kEdge) {
    edge = value;
  } else {
    throw Fault(fmt::format("the backdrop has no colour \"{}\"", property));
  }
}

Colour BackgroundGradient::GetColor(std::string_view property) const {
  if (property == kCentre) return centre;
  if (property == kEdge) return edge;
  throw Fault(fmt::format("the backdrop has no colour \"{}\"", property));
}

void BackgroundGradient::Draw(Painter& painter) {
  if (!glow_ || glowCentre_ != centre || glowEdge_ != edge) {
    glow_ = Texture(GlowPicture(centre, edge));
    glowCentre_ = centre;
    glowEdge_ = edge;
  }
  painter.Draw(glow_, Self().LocalRect(), colour);
}

}  // namespace tovin
