#pragma once

#include <optional>
#include <string_view>

#include "engine/core/colour.h"
#include "engine/scene/component.h"

namespace tovin {

// Bursts balloons and bubbles, a balloon in the colour that its picture's name mentions.
class BalloonBurst : public Component {
 public:
  static inline Ref<BalloonBurst> Instance;

  static void Describe(Schema& schema);

  // Modes 1 and 4 are bubbles; 2, 3 and 6 balloons; others show nothing. The effect goes under `parent`, at
  // the balloon's local position, and removes itself.
  void spawnBalloonParticle(const Object& balloon, int mode, Ref<Object> parent, bool unused = false) const;
  std::optional<Colour> TintFor(std::string_view pictureName) const;

 private:
  void OnCreate() override;

  Colour colorBlue = Colour::Bytes(28, 130, 255, 200);
  Colour colorGreen = Colour::Bytes(0, 154, 46, 200);
  Colour colorPink = Colour::Bytes(254, 55, 255, 200);
  Colour colorRed = Colour::Bytes(254, 55, 55, 200);
  Colour colorYellow = Colour::Bytes(246, 226, 46, 200);
  Colour colorPurple = Colour::Bytes(111, 39, 54, 200);
};

}  // namespace tovin
