/*
 * Turns the name of a key into a Key, whatever the case of its letters: single printable
 * characters first, then a table of names, then the ten keypad digits.
 */
#include "engine/input/key.h"

#include <utility>

#include "engine/core/strings.h"

namespace tovin {
namespace {

// Names must be in lower case here, since they are compared with the lowered input.
constexpr std::pair<std::string_view, Key> kNames[] = {
    {"backspace", Key::Backspace},
    {"tab", Key::Tab},
    {"linefeed", Key::LineFeed},
    {"return", Key::Return},
    {"enter", Key::Return},
    {"escape", Key::Escape},
    {"back", Key::Escape},
    {"space", Key::Space},
    {"delete", Key::Delete},
    {"keypadenter", Key::KeypadEnter},
    {"up", Key::Up},
    {"down", Key::Down},
    {"left", Key::Left},
    {"right", Key::Right},
    {"home", Key::Home},
    {"end", Key::End},
    {"shift", Key::LeftShift},
    {"rightshift", Key::RightShift},
};

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  const std::string lower = ToLower(name);
  if (lower.size() == 1 && lower[0] >= ' ' && lower[0] <= '~') return Key(lower[0]);
  for (const auto& [known, key] : kNames) {
    if (lower == known) return key;
  }
  for (int digit = 0; digit <= 9; ++digit) {
    // "keypad7" gives 256 + 7 = 263.
    if (lower == "keypad" + std::to_string(digit)) return KeypadKey(digit);
  }
  return std::nullopt;
}

}  // namespace tovin
