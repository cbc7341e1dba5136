#pragma once

#include "engine/core/colour.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace tovin {

// A rim round the image or text of its object. Each further outline goes round the one before.
//   <Outline colour="ink" distance="4"/>
class Outline : public Component {
 public:
  Colour colour = palette::kInk;
  // How wide the rim is across and up; signs do not matter.
  Vec2 distance{2, 2};

  static void Describe(Schema& schema);
};

}  // namespace tovin
