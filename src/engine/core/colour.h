/*
 * Represents a colour as four floats, with arithmetic that also works in constant expressions.
 * Byte and hex values are scaled down to the 0 to 1 range on the way in, which is how most palette
 * constants are made, while text goes through Parse and may give none.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tovin {

// Channels from 0 to 1, not premultiplied.
struct Colour {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Colour() = default;
  constexpr Colour(float red, float green, float blue, float alpha = 1)
      : r(red), g(green), b(blue), a(alpha) {}
  static constexpr Colour Bytes(int red, int green, int blue, int alpha = 255) {
    return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
  }
  // Takes the bytes from the top down and ignores bits above the lowest 24: 0xFFB02E gives 255,
  // 176 and 46, so red is 1 and green about 0.69.
  static constexpr Colour Hex(uint32_t rgb) { return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
  // "#RRGGBB", "#RRGGBBAA" or the name of a palette colour, which may end in "-dark" or "-light".
  static std::optional<Colour> Parse(std::string_view text);

  constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Colour&) const = default;
  // The operators treat alpha like the other channels and clamp nothing. Lerp relies on this, as
  // the difference of two colours may be negative.
  constexpr Colour operator+(Colour o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Colour operator-(Colour o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Colour operator*(Colour o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Colour operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

namespace palette {
inline constexpr Colour kWhite{1, 1, 1};
inline constexpr Colour kBlack{0, 0, 0};
// White rather than black, so that a Lerp between this and kWhite changes alpha alone.
inline constexpr Colour kClear{1, 1, 1, 0};
inline constexpr Colour kInk = Colour::Hex(0x3B2A4A);
inline constexpr Colour kPaper = Colour::Hex(0xFFF9EA);
inline constexpr Colour kCoral = Colour::Hex(0xFF6F7D);
inline constexpr Colour kAmber = Colour::Hex(0xFFB02E);
inline constexpr Colour kGreen = Colour::Hex(0x5DBB4A);
inline constexpr Colour kTeal = Colour::Hex(0x19B5A5);
inline constexpr Colour kBlue = Colour::Hex(0x3FA9F5);
inline constexpr Colour kViolet = Colour::Hex(0x9B6BE0);
inline constexpr Colour kSky = Colour::Hex(0x62C6FF);
}  // namespace palette

}  // namespace tovin
