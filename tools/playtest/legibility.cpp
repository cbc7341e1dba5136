#include "playtest/legibility.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/text/text.h"

namespace tovin {
namespace {

constexpr float kSmallestReadableSize = 16;

}  // namespace

std::string FlawOf(const Text& text) {
  if (text.text.empty()) return "";
  if (text.HasMissingGlyph()) return "lacks a glyph";
  if (text.Overflows()) return "overflows its box";
  const float size = text.ShownFontSize();
  if (size < std::min(kSmallestReadableSize, text.fontSize)) return fmt::format("shrinks to {:.0f}", size);
  return "";
}

}  // namespace tovin
