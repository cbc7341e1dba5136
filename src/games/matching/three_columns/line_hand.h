#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tovin {

class ColumnBoard;
class GameSlot;

// The hand that draws a line on the board, again and again, to show what to do.
class LineHand : public Component {
 public:
  static void Describe(Schema& schema);

  // The next missing line of that letter or, given none, of the first unfinished one. The first-time help
  // draws both of its lines, and ignores the help switch.
  void ShowHandHelp(std::string specificChar, bool isFirstLaunch);
  void CancelHandHelp();

 private:
  Ref<GameSlot> UnmatchedLetter(const std::string& letter) const;
  Routine AnimateHand(Ref<GameSlot> slotA, Ref<GameSlot> slotB, Ref<GameSlot> slotC);
  Routine MoveHandStroke(Ref<GameSlot> fromSlot, Ref<GameSlot> toSlot);

  Ref<ColumnBoard> board_;
  Ref<Object> _clickHint;
  Vec2 _handOffset{0, -0.4f};
  Ref<Object> _handLine;
};

}  // namespace tovin
