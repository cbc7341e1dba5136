#include "playtest/legibility.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/text/text.h"

namespace tovin {
namespace {

constexpr float kSmallestReadableSize = 16;
constexpr float kLeastShareOfItsSize = 0.55f;

}  // namespace

std::string FlawOf(const Text& text) {
  if (text.text.empty()) return "";
  if (text.HasMissingGlyph()) return "lacks a glyph";
  if (text.Overflows()) return "overflows its box";
  const float size = text.ShownFontSize();
  // Letters and names, which have no id, are meant to take whatever size their box allows.
  const float least =
      std::max(kSmallestReadableSize, text.id.empty() ? 0 : kLeastShareOfItsSize * text.fontSize);
  return size < std::min(least, text.fontSize) ? fmt::format("shrinks to {:.0f}", size) : "";
}

}  // namespace tovin
