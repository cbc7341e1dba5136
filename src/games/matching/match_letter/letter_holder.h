#pragma once

#include <string>

#include "engine/animation/tween.h"

namespace tovin {

struct BalloonColour;

// One of the six letters on its balloon: "LetterU_1" to "LetterU_3" above, "LetterL_1" to "LetterL_3" below.
class LetterHolder : public Component {
 public:
  static void Describe(Schema& schema);

  // Shows the letter, in this row's case, on a whole balloon that bobs.
  void Deal(const std::string& capital, const BalloonColour& colour);
  const std::string& Capital() const { return capital_; }
  bool IsTopRow() const { return topRow_; }
  bool IsMatched() const { return matched_; }
  bool IsPartnerOf(const LetterHolder& other) const { return &other != this && other.capital_ == capital_; }
  // Where lines end, in the world.
  Vec2 Anchor() const;

  // While it is held.
  void HoldStill() { tween::Kill(Self()); }
  void Inflate();
  void ShowStar();
  void RemoveStar() { Destroy(star_); }
  // The two ends of a press.
  void SnapBack();
  void Burst(float doneMarkDelay);

  void Wiggle();
  // Its share of a wave that runs from right to left.
  void Wave();
  void ResetPosition();

 private:
  void Bob(float shortest, float quickest);
  void ReturnToRow();
  void ShowLetterAs(Colour colour, bool outlined);
  Object& Balloon() const { return Self().Child(0); }
  Object& DoneMark() const { return Self().At("DoneImg"); }

  bool topRow_ = true;
  int column_ = 1;
  std::string capital_;
  bool matched_ = false;
  Ref<Object> star_;
};

}  // namespace tovin
