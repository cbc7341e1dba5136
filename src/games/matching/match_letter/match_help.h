#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tovin {

class LetterHolder;

// Shows a child what to do: a dotted line with a hand that travels along it, and balloons that wiggle.
class MatchHelp : public Component {
 public:
  static void Describe(Schema& schema);

  // A new child gets a demonstration; any other, the idle wiggle.
  void BeginRound();
  void CheckMatchLetterHint(LetterHolder& dropped, int matchCount);
  void Dismiss();

  // The letter in the child's hand, which must not wiggle.
  Ref<LetterHolder> held;

 private:
  void OnLateFrame() override;

  void ShowPairOf(LetterHolder& from, float handDelay);
  Routine HandHelpEnable(float delay);
  void ShowHandPressing(bool pressing);
  void ShowHintNew();
  Routine SetHintOnBalloon();

  std::vector<Ref<LetterHolder>> holders_;  // In the order in which they wiggle, from the top left.
  int WrongCountForHint = 0;                // It runs on into the next round.
  int count = 0;                            // Helps given for wrong drops in this round.
  Ref<Object> HelpLine;
  Ref<Object> HelpHand;
  Ref<LetterHolder> from_;
  Ref<LetterHolder> to_;
  float handProgress_ = 0;
};

}  // namespace tovin
