/*
 * Lays letters out in two or three columns of slots and draws the lines that join them. SetupBoard
 * clears the last round, deals each column in its own order and then places slots and their
 * companion objects. A line starts at zero length from NewLine, is stretched by UpdateLineRect and
 * is kept by KeepLine. ShrinkAway later takes slots and kept lines off together.
 */
#include "games/matching/three_columns/column_board.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "games/matching/three_columns/level_letters.h"

namespace tovin {
namespace {

constexpr float kLineWidth = 28;
constexpr float kInsetOfThree = 140;
constexpr float kInsetOfTwo = 200;
constexpr float kClampMargin = 0.5f;
constexpr float kShrinkSeconds = 0.4f;

// The anchor is a fraction of the width and x an offset from it, so anchor 1 with x -140 lies 140
// in from the right edge.
void SetSlotLayout(const ColumnBoard::Slots& column, float anchorX, float x) {
  for (const Ref<GameSlot>& slot : column) {
    slot->Self().SetAnchors({anchorX, 0.5f});
    slot->Self().anchoredPosition.x = x;
  }
}

void SyncColumnObjects(const ColumnBoard::Slots& mainCol, const std::vector<Ref<Object>>& objCol) {
  // Stops at the shorter list, so a column may have fewer objects than slots.
  for (size_t i = 0; i < std::min(mainCol.size(), objCol.size()); ++i) {
    objCol[i]->SetActive(mainCol[i]->Self().IsActiveSelf());
    objCol[i]->SetWorldPosition(mainCol[i]->Centre());
  }
}

}  // namespace

TOVIN_COMPONENT(ColumnBoard);

void ColumnBoard::Describe(Schema& schema) {
  schema.Field("_leftColumn", &ColumnBoard::_leftColumn)
      .Field("_middleColumn", &ColumnBoard::_middleColumn)
      .Field("_rightColumn", &ColumnBoard::_rightColumn)
      .Field("_leftColumnObj", &ColumnBoard::_leftColumnObj)
      .Field("_middleColumnObj", &ColumnBoard::_middleColumnObj)
      .Field("_rightColumnObj", &ColumnBoard::_rightColumnObj)
      .Field("BoardLineLeft", &ColumnBoard::BoardLineLeft)
      .Field("BoardLineRight", &ColumnBoard::BoardLineRight)
      .Field("_LinesContainer", &ColumnBoard::_LinesContainer)
      .Field("lineTemplate", &ColumnBoard::lineTemplate_)
      .Field("lineColours", &ColumnBoard::lineColours_);
}

void ColumnBoard::SetupBoard(const Letters& letters) {
  _LinesContainer->DestroyChildren();
  _activeMatchedLines.clear();
  shown_.clear();
  // Keeps the unshuffled order, from which NewLine takes each letter's colour.
  letters_ = letters;
  // An empty deal still clears the old round first, leaving a board with no shown slots.
  if (letters.empty()) return Log("There are too few letters with pictures to fill the board");

  // The left column keeps the given order; each later column gets a fresh shuffle.
  Letters order = letters;
  DealColumn(_leftColumn, order);
  Random::Shuffle(order);
  DealColumn(_middleColumn, order);
  Random::Shuffle(order);
  if (HasSmallLetters()) DealColumn(_rightColumn, order);
  UpdateLayoutByLanguage();
}

void ColumnBoard::DealColumn(const Slots& column, const Letters& letters) {
  for (size_t i = 0; i < letters.size(); ++i) {
    // Here at() throws if there are more letters than slots, which also covers the unchecked
    // access below.
    column.at(i)->Self().SetActive(true);
    column[i]->Deal(letters[i]);
    shown_.push_back(column[i]);
  }
}

void ColumnBoard::UpdateLayoutByLanguage() {
  if (HasSmallLetters()) {
    SetSlotLayout(_leftColumn, 0, kInsetOfThree);
    SetSlotLayout(_middleColumn, 0.5f, 0);
    SetSlotLayout(_rightColumn, 1, -kInsetOfThree);
  } else {
    SetSlotLayout(_leftColumn, 0, kInsetOfTwo);
    // With two columns the middle one takes the right-hand side.
    SetSlotLayout(_middleColumn, 1, -kInsetOfTwo);
    BoardLineLeft->anchoredPosition.x = BoardLineRight->anchoredPosition.x = 0;
  }
  // Must follow the slot layout, since the objects copy the slots' centres and whether they are
  // active.
  SyncColumnObjects(_leftColumn, _leftColumnObj);
  SyncColumnObjects(_middleColumn, _middleColumnObj);
  SyncColumnObjects(_rightColumn, _rightColumnObj);
}

Ref<GameSlot> ColumnBoard::Find(GameSlot::Kind kind, std::string_view letter) const {
  for (const Ref<GameSlot>& slot : shown_) {
    if (slot->kind == kind && slot->assignedCharacter == letter) return slot;
  }
  return nullptr;
}

// Slots for which IsObject holds need no match. With nothing shown, all_of gives true.
bool ColumnBoard::IsComplete() const {
  return std::ranges::all_of(shown_, [](const auto& slot) { return slot->IsObject() || slot->isMatched; });
}

void ColumnBoard::ShrinkAway() {
  for (const Ref<GameSlot>& slot : shown_) slot->ShrinkAway(kShrinkSeconds);
  // The list is emptied before the lines shrink, so the board keeps no reference to lines about to
  // be destroyed.
  for (const Ref<Object>& line : std::exchange(_activeMatchedLines, {})) {
    tween::Scale(line, 0, kShrinkSeconds).Ease(Ease::InBack).Then(line, &Object::Destroy);
  }
}

Ref<Object> ColumnBoard::NewLine(const GameSlot& from, std::string name) {
  Object& line = lineTemplate_->Copy(_LinesContainer);
  line.name = std::move(name);
  line.SetActive(true);
  // The letter's place in the dealt order picks the colour: the third letter gives row 2 and
  // lineColours_[2]. A row past the end of the colours makes at() throw.
  const size_t row = std::ranges::find(letters_, from.assignedCharacter) - letters_.begin();
  line.Get<Image>("Core")->colour = lineColours_.at(row);
  UpdateLineRect(line, from.Centre(), from.Centre());
  return line;
}

// Lines are placed within the board, so they stay on their slots whatever becomes of the display.
void ColumnBoard::UpdateLineRect(Object& line, Vec2 startPos, Vec2 endPos) const {
  const Vec2 start = _LinesContainer->ToLocal(startPos);
  const Vec2 end = _LinesContainer->ToLocal(endPos);
  line.SetLocalPosition((start + end) / 2);
  // The line's length runs along its own y axis, hence the 90 taken off. From (0, 0) to (300, 0)
  // it sits at (150, 0), turned by -90, 28 wide and 300 long.
  line.rotation = (end - start).Angle() - 90;
  line.SetSize({kLineWidth, Distance(start, end)});
}

Vec2 ColumnBoard::ClampToBoard(Vec2 worldPos) const {
  // The box grows from the board's own position, so a board without slots clamps every point to
  // that position.
  Vec2 low = Self().WorldPosition();
  Vec2 high = low;
  for (const Ref<GameSlot>& slot : Self().GetAllInChildren<GameSlot>()) {
    const Rect bounds = slot->Self().WorldBounds().Grown(Vec2::All(kClampMargin));
    low = {std::min(low.x, bounds.min.x), std::min(low.y, bounds.min.y)};
    high = {std::max(high.x, bounds.Max().x), std::max(high.y, bounds.Max().y)};
  }
  return {std::clamp(worldPos.x, low.x, high.x), std::clamp(worldPos.y, low.y, high.y)};
}

// Redraws the line between the two slot centres, wherever its loose end was, and lists it so that
// ShrinkAway removes it.
void ColumnBoard::KeepLine(Object& line, GameSlot& start, GameSlot& end) {
  UpdateLineRect(line, start.Centre(), end.Centre());
  _activeMatchedLines.push_back(line);
  start.MarkJoined();
  end.MarkJoined();
}

}  // namespace tovin
