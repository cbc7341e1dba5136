// The items of a list that a view shows only in part: cut through by one of its edges.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playtest/driver.h"

namespace tovin {

inline std::vector<std::string> CutThrough(const Driver& game, std::string_view list, std::string_view view) {
  // Less than this is rounding.
  constexpr float kTiny = 1;
  const Rect shown = game.RectOf(game.Get(view));
  const Rect clear = shown.Grown({kTiny, kTiny});
  const Object& items = game.Get(list);
  std::vector<std::string> cut;
  for (int i = 0; i < items.ChildCount(); ++i) {
    if (!items.Child(i).IsActiveSelf()) continue;
    const Rect item = game.RectOf(items.Child(i));
    if (!item.Overlaps(shown.Grown({-kTiny, -kTiny}))) continue;
    if (!clear.Contains(item.min) || !clear.Contains(item.Max())) cut.push_back(items.Child(i).name);
  }
  return cut;
}

}  // namespace tovin
