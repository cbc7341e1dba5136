#pragma once

#include <string>

#include "engine/animation/tween.h"

namespace tovin {

// One place on the board, and the capital, picture or small letter that it shows.
class GameSlot : public Component {
 public:
  enum class Kind { Upper, Object, Lower };

  Kind kind = Kind::Upper;
  std::string assignedCharacter;  // The capital, in all three slots of a letter.
  std::string objectName;         // Of a picture.
  bool isMatched = false;         // Never set on a picture, which takes two lines.

  static void Describe(Schema& schema);

  // It stays shrunk to nothing until PopIn.
  void Deal(const std::string& letter);
  bool IsObject() const { return kind == Kind::Object; }
  // Every line joins a letter to its picture.
  bool CanJoin(const GameSlot& target) const;
  Vec2 Centre() const { return Self().WorldPosition(); }

  void PopIn();
  void Lift();
  void MarkJoined();
  void Shake();
  void ShrinkAway(float seconds);

 private:
  // In place of the one before; a shake goes on.
  Tween ScaleTo(float scale, float seconds);

  Tween scaling_;
};

}  // namespace tovin
