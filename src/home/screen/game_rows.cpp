/*
 * Deals buttons into one or two rows, fits them to the space and links controls for movement by
 * keys. Deal takes the split from RowPlan, moves the buttons and mirrors the layout for Arabic
 * script; OnLateFrame then rescales the whole to its parent. Shown lists a row's visible buttons
 * in screen order, and LinkLines joins such lines sideways by place and up and down by nearness.
 */
#include "home/screen/game_rows.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/settings/language_traits.h"
#include "engine/scene/schema.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/selectable.h"

namespace tovin {
namespace {

constexpr int kFewestInTwoRows = 3;
constexpr int kMostInTwoRows = 10;
constexpr int kLongestLowerRow = 4;
constexpr float kCrowdedPadding = -84;
constexpr float kLargestScale = 1.25f;

Ref<Selectable> ControlAt(const GameRows::Line& line, int place) {
  // A place outside the line gives none, so LinkLines can ask for the neighbours of the first and
  // last control without a special case.
  return place >= 0 && place < std::ssize(line) ? line[place]->Get<Selectable>() : nullptr;
}

float MiddleX(const Object& control) { return control.WorldBounds().At({0.5f, 0.5f}).x; }

// He stands on the side where reading begins.
void LeaveRoomForLion(Object& place, bool mirrored) {
  // The margins are told apart by size, not by side, so repeated calls give the same result.
  // Anchors 0.2 and 0.9 leave margins of 0.2 and 0.1: unmirrored they stay, mirrored they become
  // 0.1 and 0.8.
  const auto [narrow, wide] = std::minmax({place.anchorMin.x, 1 - place.anchorMax.x});
  place.anchorMin.x = mirrored ? narrow : wide;
  place.anchorMax.x = 1 - (mirrored ? wide : narrow);
}

}  // namespace

TOVIN_COMPONENT(GameRows);

RowPlan RowPlan::For(int buttonCount, bool hasFunModes) {
  const bool twoRows = buttonCount >= kFewestInTwoRows && buttonCount <= kMostInTwoRows;
  // Seven buttons split into 4 above and 3 below, and ten into 6 and 4 because of the limit. Two
  // or eleven stay in a single row.
  const int lowerCount = twoRows ? std::min(buttonCount / 2, kLongestLowerRow) : 0;
  const bool crowded = buttonCount >= (hasFunModes ? 8 : 9);
  return {buttonCount - lowerCount, crowded ? kCrowdedPadding : 0};
}

void GameRows::Deal(const Line& buttons, bool hasFunModes) {
  const int count = static_cast<int>(buttons.size());
  const RowPlan plan = RowPlan::For(count, hasFunModes);
  Object& upper = Self().At("1");
  Object& lower = Self().At("2");
  lower.SetActive(true);
  for (int place = 0; place < count; ++place) {
    const bool isUpper = place < plan.upperCount;
    buttons[place]->SetParent(isUpper ? upper : lower, Keep::Local);
    // Places start again at 0 in the lower row: with 4 above, the button at place 5 gets index 1.
    buttons[place]->SetSiblingIndex(isUpper ? place : place - plan.upperCount);
  }
  lower.SetActive(plan.upperCount < count);

  // On both sides, so that the row stays centred under the upper one.
  Padding& padding = lower.Get<LayoutGroup>()->padding;
  padding.left = padding.right = plan.lowerPadding;
  for (Object* row : {&upper, &lower}) row->Get<LayoutGroup>()->reverse = LanguageTraits::IsArabicScript();
  LeaveRoomForLion(*Self().Parent(), LanguageTraits::IsArabicScript());
  ForceLayout(Self());
}

GameRows::Line GameRows::Shown(const char* row) const {
  Line line = Self().At(row).Children();
  std::erase_if(line, [](const Ref<Object>& button) { return !button->IsActiveSelf(); });
  if (Self().Get<LayoutGroup>(row)->reverse) std::ranges::reverse(line);
  return line;
}

void GameRows::OnLateFrame() {
  const Vec2 room = Self().Parent()->Size();
  const float width = Self().Get<LayoutGroup>("1")->PreferredSize().x;
  const float height = Self().Get<LayoutGroup>()->PreferredSize().y;
  // Width comes from the upper row, which never has fewer buttons than the lower. A room of 900 by
  // 400 for a layout of 1000 by 320 gives 0.9 and 1.25, so the scale is 0.9.
  Self().scale = Vec2::All(std::min({room.x / std::max(width, 1.f), room.y / height, kLargestScale}));
}

void LinkLines(std::vector<GameRows::Line> lines) {
  for (GameRows::Line& line : lines)
    std::erase_if(line, [](const Ref<Object>& control) { return !control || !control->IsActive(); });
  // With empty lines gone, up and down skip over a row that has nothing to select.
  std::erase_if(lines, [](const GameRows::Line& line) { return line.empty(); });

  // Between two as near, as where a row sits half a button aside, the one at the same place.
  const auto across = [&](int row, int fromRow, int place) -> Ref<Selectable> {
    if (row < 0 || row >= std::ssize(lines)) return nullptr;
    const float x = MiddleX(*lines[fromRow][place]);
    const GameRows::Line& line = lines[row];
    int nearest = 0;
    const auto key = [&](int index) {
      // Distances are rounded so that tiny differences still count as a tie, which the place then
      // settles. From x 250 at place 1, controls at 200 (place 1) and 300 (place 2) are both 50
      // away, and the one at 200 wins.
      return std::pair(std::lround(std::abs(MiddleX(*line[index]) - x)), std::abs(index - place));
    };
    for (int index = 1; index < std::ssize(line); ++index) {
      if (key(index) < key(nearest)) nearest = index;
    }
    return ControlAt(line, nearest);
  };
  for (int row = 0; row < std::ssize(lines); ++row) {
    const GameRows::Line& line = lines[row];
    for (int place = 0; place < std::ssize(line); ++place) {
      ControlAt(line, place)
          ->SetLinks(ControlAt(line, place - 1), ControlAt(line, place + 1), across(row - 1, row, place),
                     across(row + 1, row, place));
    }
  }
}

}  // namespace tovin
