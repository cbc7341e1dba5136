// Brings a thing of the garden whole into view as a child would: by dragging the garden sideways, slowly
// enough not to fling it past.
#pragma once

#include <algorithm>
#include <string_view>

#include "playtest/driver.h"

namespace tovin {

inline bool ScrollIntoView(Driver& game, std::string_view name) {
  const Vec2 window = game.WindowSize();
  for (int drag = 0; drag < 12; ++drag) {
    const Rect shown = game.RectOf(game.Get(name));
    if (shown.min.x >= 0 && shown.Max().x <= window.x) return true;
    const float off = std::clamp(shown.Centre().x - window.x / 2, -window.x * 0.6f, window.x * 0.6f);
    const Vec2 from{window.x / 2 + off / 2, window.y * 0.1f};
    game.Drag(from, from - Vec2(off, 0), 1.5f);
    game.Wait(1);
  }
  return false;
}

}  // namespace tovin
