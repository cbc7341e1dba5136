#pragma once

#include <optional>
#include <string_view>

namespace tovin {

// Keys that type an ASCII character have that character's code, in lower case: Key('a'), Key('7').
// The mouse buttons count as keys; kMouseLeft follows the first finger, whatever the device.
enum class Key : int {
  kNone = 0,
  kBackspace = 8,
  kTab = 9,
  kLineFeed = 10,
  kReturn = 13,
  kEscape = 27,
  kSpace = 32,
  kDelete = 127,
  kKeypad0 = 256,  // to kKeypad0 + 9
  kKeypadEnter = 270,
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kLeftShift,
  kRightShift,
  kMouseLeft,
  kMouseRight,
  kOther,  // any key without a name here
  kCount
};

constexpr Key DigitKey(int digit) { return Key('0' + digit); }
constexpr Key KeypadKey(int digit) { return Key(int(Key::kKeypad0) + digit); }

// One character, "keypad0" to "keypad9", or a name such as "escape", "back", "return", "left" or "shift".
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace tovin
