#pragma once

#include <optional>
#include <string_view>

namespace tovin {

// Keys that type an ASCII character have that character's code, in lower case: Key('a'), Key('7').
// The mouse buttons count as keys; MouseLeft follows the first finger, whatever the device.
enum class Key : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  LineFeed = 10,
  Return = 13,
  Escape = 27,
  Space = 32,
  Delete = 127,
  Keypad0 = 256,  // to Keypad0 + 9
  KeypadEnter = 270,
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  LeftShift,
  RightShift,
  MouseLeft,
  MouseRight,
  Other,  // any key without a name here
  Count
};

constexpr Key DigitKey(int digit) { return Key('0' + digit); }
constexpr Key KeypadKey(int digit) { return Key(int(Key::Keypad0) + digit); }

// One character, "keypad0" to "keypad9", or a name such as "escape", "back", "return", "left" or "shift".
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace tovin
