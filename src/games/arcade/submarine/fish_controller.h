#pragma once

#include "engine/animation/tween.h"

namespace tovin {

// A fish of the sea's decoration: it swims slowly to the far end, rests a moment and swims back. A jelly fish
// stays where it is.
class FishController : public Component {
 public:
  static constexpr float kBeyondEdge = 200;

  float smoothTime = 1;
  Vec2 mousePosition;
  Vec2 posLeft{-kBeyondEdge, 0};
  Vec2 posRight{kBeyondEdge, 0};
  bool isJellyFish = false;
  float jellyPosX = 0;
  Tween moveTween;

  static void Describe(Schema& schema);

  Routine StartMoving(bool isFromTrigger, bool isFromStart);

 private:
  void OnFirstFrame() override;
  void OnDeactivate() override { moveTween.Kill(); }
};

}  // namespace tovin
