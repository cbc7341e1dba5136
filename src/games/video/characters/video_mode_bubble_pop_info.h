#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tovin {

// On each bubble that a friend can pop: where the bubble lives between flights.
class VideoModeBubblePopInfo : public Component {
 public:
  static void Describe(Schema& schema);

  // Goes home, first taking where it stands as home if none was recorded yet.
  void SetDefaultAnchorPos();
  // The name that a burst on a bubble has: that of phase two's burst.
  static std::string PopEffectName();

  Vec2 startAnchorPos;

 private:
  void OnCreate() override;
  void OnDeactivate() override;
};

}  // namespace tovin
