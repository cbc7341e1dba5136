/*
 * Turns text into a colour, either from hex digits or from a table of palette names with a dark
 * and a light tone. Text that fits neither form gives nullopt.
 */
#include "engine/core/colour.h"

#include <charconv>

#include "engine/core/geometry.h"

namespace tovin {
namespace {

struct Swatch {
  std::string_view name;
  Colour colour;
  Colour dark;  // The lip under a button of this colour.
};

constexpr Swatch kSwatches[] = {
    {"white", palette::kWhite, Colour::Hex(0xC9DDEE)},   {"black", palette::kBlack, palette::kBlack},
    {"clear", palette::kClear, palette::kClear},         {"ink", palette::kInk, Colour::Hex(0x271A33)},
    {"paper", palette::kPaper, Colour::Hex(0xE8C88F)},   {"coral", palette::kCoral, Colour::Hex(0xD94B5F)},
    {"amber", palette::kAmber, Colour::Hex(0xDB8A12)},   {"green", palette::kGreen, Colour::Hex(0x3F9B45)},
    {"teal", palette::kTeal, Colour::Hex(0x0E8F83)},     {"blue", palette::kBlue, Colour::Hex(0x2583CF)},
    {"violet", palette::kViolet, Colour::Hex(0x7648BE)}, {"sky", palette::kSky, Colour::Hex(0x3FA9F5)},
};
constexpr float kLightShareOfWhite = 0.65f;

std::optional<Colour> ParseHex(std::string_view digits) {
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
  // Digits must be used up to the last one, so "12G456" fails although its start is a number.
  if (error != std::errc() || end != digits.end()) return std::nullopt;
  if (digits.size() == 6) return Colour::Hex(value);
  // Alpha is the lowest byte: FF6F7D80 splits into the colour FF6F7D and 0x80, or 128 / 255, about
  // 0.5.
  if (digits.size() == 8) return Colour::Hex(value >> 8).WithAlpha((value & 255) / 255.f);
  return std::nullopt;
}

}  // namespace

std::optional<Colour> Colour::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  for (const Swatch& swatch : kSwatches) {
    // No name in the table begins another, so at most one swatch matches. An unknown tone after it
    // runs on to nullopt.
    if (!text.starts_with(swatch.name)) continue;
    const std::string_view tone = text.substr(swatch.name.size());
    if (tone.empty()) return swatch.colour;
    if (tone == "-dark") return swatch.dark;
    // For ink, red goes from 59 to 59 + 196 * 0.65, about 186.
    if (tone == "-light") return Lerp(swatch.colour, palette::kWhite, kLightShareOfWhite);
  }
  return std::nullopt;
}

}  // namespace tovin
