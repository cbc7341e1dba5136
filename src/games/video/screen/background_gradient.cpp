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

// Enough that the rim of the glow reads as a curve at the largest window.
constexpr int kRimPoints = 48;
// Of half the rectangle: the ellipse through its corners, which are then rim points (a multiple of 8 rims).
constexpr float kReach = std::numbers::sqrt2_v<float>;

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

// A fan from the middle to an ellipse through the corners, pressed onto the rectangle's sides.
void BackgroundGradient::Draw(Painter& painter) {
  const Rect rect = Self().LocalRect();
  const Vec2 middle = rect.Centre();
  const Vec2 radii = rect.size * (0.5f * kReach);
  std::array<Vertex, kRimPoints + 1> vertices;
  std::array<uint16_t, kRimPoints * 3> indices;
  vertices[0] = {middle, {}, centre * colour};
  for (int i = 0; i < kRimPoints; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kRimPoints;
    const Vec2 rim = middle + Vec2{std::cos(angle) * radii.x, std::sin(angle) * radii.y};
    const Vec2 onSide{std::clamp(rim.x, rect.min.x, rect.Max().x),
                      std::clamp(rim.y, rect.min.y, rect.Max().y)};
    vertices[i + 1] = {onSide, {}, edge * colour};
    indices[i * 3] = 0;
    indices[i * 3 + 1] = static_cast<uint16_t>(i + 1);
    indices[i * 3 + 2] = static_cast<uint16_t>((i + 1) % kRimPoints + 1);
  }
  painter.Mesh(Sprite(), rect.size, vertices, indices);
}

}  // namespace tovin
