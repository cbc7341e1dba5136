/*
 * Walks a text once, keeping a stack of open tags, and gives each character the style on top of
 * the stack. An opening tag pushes a copy of the current style with one thing changed, and its
 * closing tag pops it. Whatever fails to read as a tag falls through to the decoder and comes out
 * as characters.
 */
#include "engine/text/markup.h"

#include <unicode/utf8.h>

#include "engine/core/strings.h"

namespace tovin {
namespace {

constexpr float kLargestScale = 100;

struct OpenTag {
  std::string closing;
  CharacterStyle style;
};

// Stored texts may use everyday names that the palette lacks.
std::optional<Colour> ReadColour(std::string_view name) {
  if (name == "yellow") return Colour::Hex(0xFFE14D);
  if (name == "red") return Colour::Hex(0xE5394B);
  return Colour::Parse(name);
}

// `tag` is in lower case, with its angle brackets.
std::optional<OpenTag> ReadOpeningTag(std::string_view tag, CharacterStyle style, float fontSize) {
  const std::string_view inside = tag.substr(1, tag.size() - 2);
  const std::string_view name = inside.substr(0, inside.find('='));
  // The min keeps substr within bounds for a tag with no equals sign. From size="40" the value is
  // 40.
  const std::string value = Replace(inside.substr(std::min(name.size() + 1, inside.size())), "\"", "");
  if (inside == "b") {
    style.bold = true;
  } else if (inside == "i") {
    style.italic = true;
  } else if (name == "size") {
    // Relative to the text's own size, not to an enclosing tag: 40 in a text of size 20 is a scale
    // of 2. An unreadable number becomes 0 and is refused below, as are the infinity or NaN that a
    // font size of 0 gives.
    style.scale = ParseFloat(value).value_or(0) / fontSize;
    if (!(style.scale > 0 && style.scale <= kLargestScale)) return {};
  } else if (name == "color") {
    style.colour = ReadColour(value);
    if (!style.colour) return {};
  } else {
    return {};
  }
  return OpenTag{"</" + std::string(name) + ">", style};
}

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, const TextFormat& format) {
  std::vector<StyledCharacter> characters;
  // The bottom entry holds the text's own style. No tag equals its empty closing, so the stack is
  // never emptied.
  std::vector<OpenTag> open{{"", {format.bold, format.italic}}};
  size_t start = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t tagEnd = format.richText && text[at] == '<' ? text.find('>', at) : text.npos;
    if (tagEnd != text.npos) {
      const std::string tag = ToLower(text.substr(at, tagEnd + 1 - at));
      // Only the innermost tag can be closed, so a closing tag out of order is shown as written.
      if (tag == open.back().closing) {
        open.pop_back();
        start = at = tagEnd + 1;
        continue;
      }
      const auto opening = ReadOpeningTag(tag, open.back().style, format.fontSize);
      if (opening && Contains(ToLower(text.substr(tagEnd)), opening->closing)) {
        open.push_back(*opening);
        // `start` stays behind, so the next character's index takes in this tag.
        at = tagEnd + 1;
        continue;
      }
    }
    UChar32 code = 0;
    // Moves `at` on by at least one byte, and gives U+FFFD for malformed UTF-8, so the loop ends
    // on any input.
    U8_NEXT_OR_FFFD(reinterpret_cast<const uint8_t*>(text.data()), at, text.size(), code);
    characters.push_back({static_cast<char32_t>(code), start, open.back().style});
    start = at;
  }
  return characters;
}

}  // namespace tovin
