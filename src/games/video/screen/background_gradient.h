#pragma once

#include <string_view>

#include "engine/render/graphic.h"
#include "engine/render/texture.h"

namespace tovin {

// The show's backdrop: a soft glow from the middle of its rectangle out to the corners. Both colours are set
// by name, "_CenterColor" and "_EdgeColor", as the phases' pattern records name them.
//   <BackgroundGradient centre="#FFE9B8" edge="#F4A259"/>
class BackgroundGradient : public Graphic {
 public:
  static constexpr std::string_view kCentre = "_CenterColor";
  static constexpr std::string_view kEdge = "_EdgeColor";

  static void Describe(Schema& schema);

  // An unknown name is a fault.
  void SetColor(std::string_view property, Colour value);
  Colour GetColor(std::string_view property) const;

  void Draw(Painter& painter) override;

  Colour centre{1, 1, 1, 1};
  Colour edge{1, 1, 1, 1};

 private:
  // A small picture of the glow, stretched over the rectangle: the same soft curves as many rings would give,
  // for two triangles. Made again when a colour changes.
  Texture glow_;
  Colour glowCentre_, glowEdge_;
};

}  // namespace tovin
