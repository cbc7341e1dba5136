// Reads the tags <b>, <i>, <size=N> and <color=C> out of a text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/colour.h"
#include "engine/text/text_format.h"

namespace tovin {

struct CharacterStyle {
  bool bold = false;
  bool italic = false;
  float scale = 1;               // Of the text's font size.
  std::optional<Colour> colour;  // None for the text's own.

  bool operator==(const CharacterStyle&) const = default;
};

struct StyledCharacter {
  char32_t code = 0;
  size_t index = 0;  // Its first byte in the text, or that of the opening tags just before it.
  CharacterStyle style;
};

// Anything that is not a well-formed tag with its closing tag is shown as it is written.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, const TextFormat& format);

}  // namespace tovin
