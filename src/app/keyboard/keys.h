// This frame's keys, as the keyboard navigators read them.
#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/input/selection.h"

namespace tovin::keys {

// Presses the selected control, besides return, enter and space.
inline constexpr Key LineFeed = Key::LineFeed;

inline bool MouseDown() { return Input::KeyDown(Key::MouseLeft) || Input::KeyDown(Key::MouseRight); }

inline bool ArrowDown() {
  return Input::KeyDown(Key::Left) || Input::KeyDown(Key::Right) || Input::KeyDown(Key::Up) ||
         Input::KeyDown(Key::Down);
}

inline bool PressDown() {
  return Input::KeyDown(Key::Return) || Input::KeyDown(Key::KeypadEnter) || Input::KeyDown(Key::Space) ||
         Input::KeyDown(LineFeed);
}

// By an arrow or tab. In a text field, left and right belong to the caret.
inline std::optional<Side> Direction() {
  const bool tab = Input::KeyDown(Key::Tab);
  const bool sideways = !Selection::IsTyping();
  if ((sideways && Input::KeyDown(Key::Left)) || (tab && Input::KeyHeld(Key::LeftShift))) return Side::Left;
  if ((sideways && Input::KeyDown(Key::Right)) || tab) return Side::Right;
  if (Input::KeyDown(Key::Up)) return Side::Up;
  if (Input::KeyDown(Key::Down)) return Side::Down;
  return std::nullopt;
}

}  // namespace tovin::keys
