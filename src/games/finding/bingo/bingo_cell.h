#pragma once

#include "engine/scene/component.h"
#include "games/finding/bingo/bingo_rules.h"

namespace tovin {

// One picture of the bingo board. Its parent is the card that it lies on.
class BingoCell : public Component {
 public:
  static constexpr float kShakeSeconds = 0.5f;

  BingoPicture picture;
  bool isMatched = false;

  Object& Card() const { return *Self().Parent(); }

  // Unmatched, and too small to see until PopIn.
  void Deal(BingoPicture dealt);
  void PopIn();
  void SetTappable(bool tappable);
  Routine AnimateSuccessCard(Sprite successCard);
  Routine AnimateWrongAnswer();
  // Its word is being spoken.
  void Swell();
  void StartSuccessCardAnimation();

 private:
  void ShowRim(bool show);
};

}  // namespace tovin
