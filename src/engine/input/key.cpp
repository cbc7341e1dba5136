#include "engine/input/key.h"

#include <utility>

#include "engine/core/strings.h"

namespace tovin {
namespace {

constexpr std::pair<std::string_view, Key> kNames[] = {
    {"backspace", Key::kBackspace},
    {"tab", Key::kTab},
    {"linefeed", Key::kLineFeed},
    {"return", Key::kReturn},
    {"enter", Key::kReturn},
    {"escape", Key::kEscape},
    {"back", Key::kEscape},
    {"space", Key::kSpace},
    {"delete", Key::kDelete},
    {"keypadenter", Key::kKeypadEnter},
    {"up", Key::kUp},
    {"down", Key::kDown},
    {"left", Key::kLeft},
    {"right", Key::kRight},
    {"home", Key::kHome},
    {"end", Key::kEnd},
    {"shift", Key::kLeftShift},
    {"rightshift", Key::kRightShift},
};

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  const std::string lower = ToLower(name);
  if (lower.size() == 1 && lower[0] >= ' ' && lower[0] <= '~') return Key(lower[0]);
  for (const auto& [known, key] : kNames) {
    if (lower == known) return key;
  }
  for (int digit = 0; digit <= 9; ++digit) {
    if (lower == "keypad" + std::to_string(digit)) return KeypadKey(digit);
  }
  return std::nullopt;
}

}  // namespace tovin
