#pragma once

#include <vector>

#include "games/common/letters.h"
#include "games/matching/three_columns/game_slot.h"

namespace tovin {

// The columns of slots and the lines between them. Points are in the world.
class ColumnBoard : public Component {
 public:
  using Slots = std::vector<Ref<GameSlot>>;

  static void Describe(Schema& schema);

  // Capitals in the order given, pictures and small letters shuffled. With no letters it stays empty.
  void SetupBoard(const Letters& letters);
  // Those in play, column by column from the top left.
  const Slots& ShownSlots() const { return shown_; }
  // None if it is not in play.
  Ref<GameSlot> Find(GameSlot::Kind kind, std::string_view letter) const;
  bool IsComplete() const;
  void ShrinkAway();

  // A line of no length, in the colour of the slot's letter.
  Ref<Object> NewLine(const GameSlot& from, std::string name);
  void UpdateLineRect(Object& line, Vec2 startPos, Vec2 endPos) const;
  Vec2 ClampToBoard(Vec2 worldPos) const;
  // The line stays until the level ends.
  void KeepLine(Object& line, GameSlot& start, GameSlot& end);

 private:
  void DealColumn(const Slots& column, const Letters& letters);
  void UpdateLayoutByLanguage();

  Slots _leftColumn, _middleColumn, _rightColumn;
  // The hollows that the slots stand in.
  std::vector<Ref<Object>> _leftColumnObj, _middleColumnObj, _rightColumnObj;
  Ref<Object> BoardLineLeft, BoardLineRight;
  Ref<Object> _LinesContainer;
  Ref<Object> lineTemplate_;
  std::vector<Colour> lineColours_;  // For the first, second and third capital.

  Letters letters_;
  Slots shown_;
  std::vector<Ref<Object>> _activeMatchedLines;
};

}  // namespace tovin
