#pragma once

#include <string>

#include "engine/animation/tween.h"

namespace tovin {

// What an answer bubble carries, and the short flight of a caught one into the submarine.
class BubbleObjectInfo : public Component {
 public:
  static constexpr float kFlightSeconds = 0.5f;

  std::string currentLetter;
  bool isText = false;
  bool isCorrect = false;
  std::string audioName;
  Vec2 StartPos;

  static void Describe(Schema& schema);

  // Homes in on the target as it moves, and ends on it.
  Tween MoveObject(Ref<Object> target);
  void updatepos(float value, const Object& target);
};

}  // namespace tovin
