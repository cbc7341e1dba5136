#include "games/video/screen/background_gradient.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Enough that the rims read as curves at the largest window.
constexpr int kRimPoints = 48;
// Rings of the glow, each an ellipse a step further out; the last passes through the corners (a multiple of 8
// rim points puts one on each corner) and is pressed onto the sides.
constexpr int kRings = 8;
constexpr float kReach = std::numbers::sqrt2_v<float>;

Colour Mix(Colour from, Colour to, float share) { return from * (1 - share) + to * share; }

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

// Rings of ellipses round the middle, so that the colour changes along curves rather than along the sides of
// a rectangle, and softly at both ends.
void BackgroundGradient::Draw(Painter& painter) {
  const Rect rect = Self().LocalRect();
  const Vec2 middle = rect.Centre();
  std::array<Vertex, 1 + kRings * kRimPoints> vertices;
  std::array<uint16_t, 3 * kRimPoints*(2 * kRings - 1)> indices;
  vertices[0] = {middle, {}, centre * colour};
  for (int ring = 1; ring <= kRings; ++ring) {
    const float reach = static_cast<float>(ring) / kRings;
    const float share = reach * reach * (3 - 2 * reach);
    const Vec2 radii = rect.size * (0.5f * kReach * reach);
    for (int i = 0; i < kRimPoints; ++i) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kRimPoints;
      const Vec2 rim = middle + Vec2{std::cos(angle) * radii.x, std::sin(angle) * radii.y};
      const Vec2 onSide{std::clamp(rim.x, rect.min.x, rect.Max().x),
                        std::clamp(rim.y, rect.min.y, rect.Max().y)};
      vertices[1 + (ring - 1) * kRimPoints + i] = {onSide, {}, Mix(centre, edge, share) * colour};
    }
  }
  size_t next = 0;
  const auto at = [](int ring, int i) {
    return static_cast<uint16_t>(1 + (ring - 1) * kRimPoints + i % kRimPoints);
  };
  for (int i = 0; i < kRimPoints; ++i) {
    indices[next++] = 0;
    indices[next++] = at(1, i);
    indices[next++] = at(1, i + 1);
    for (int ring = 2; ring <= kRings; ++ring) {
      for (const uint16_t corner : {at(ring - 1, i), at(ring, i), at(ring, i + 1), at(ring - 1, i),
                                    at(ring, i + 1), at(ring - 1, i + 1)}) {
        indices[next++] = corner;
      }
    }
  }
  painter.Mesh(Sprite(), rect.size, vertices, indices);
}

}  // namespace tovin
