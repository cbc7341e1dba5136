#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovin {

class Text;

// Makes the display form of Arabic, Persian, Urdu and Hebrew: joined and reversed, for a renderer that only
// draws left to right. Every Text does this by itself, so give it words in reading order and not these.
// A rich-text tag that is never closed is logged, and gives none.
struct ArabicTextCore {
  // The values of `numsFormat`; any other stands for LATIN.
  enum NumeralCase { LATIN, ARABIC, PERSIAN, URDU };
  using Result = std::optional<std::string>;

  static NumeralCase GetNumberFormatForLanguage(std::string_view code);

  // Only "\n" starts a line.
  static Result CorrectString(std::string_view text, int numsFormat = LATIN);
  static Result CorrectStringCustom(std::string_view text, int numsFormat) {
    return CorrectString(text, numsFormat);
  }

  // These break the text into the lines it would have in `textComponent`, which they leave untouched.
  static Result CorrectWithLineWrapping(std::string_view text, const Text& textComponent,
                                        int numsFormat = LATIN);
  static Result CorrectWithLineWrapping_Urdu(std::string_view text, const Text& textComponent,
                                             int numsFormat = LATIN);
  static Result CorrectWithLineWrapping_hebrew(std::string_view text, const Text& textComponent);
  // For a left-to-right sentence that holds, say, an Arabic name.
  static std::string CorrectEmbeddedWords(std::string_view text, const Text& textComponent);
};

}  // namespace tovin
