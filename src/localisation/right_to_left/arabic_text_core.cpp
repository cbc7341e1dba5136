/*
 * Prepares right-to-left text for display, one line at a time. A line already turned round cannot
 * be wrapped afterwards, as its opening words would land on the wrong line. The wrapping methods
 * therefore measure the text in its component first, cut it where the layout breaks it, convert
 * the pieces and join them with fixed breaks. CorrectString skips the measuring and keeps just the
 * breaks that the text has.
 */
#include "localisation/right_to_left/arabic_text_core.h"

#include "engine/core/strings.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "localisation/right_to_left/display_line.h"

namespace tovin {
namespace {

using Lines = std::vector<std::string>;

constexpr size_t kLongestLine = 1500;  // Characters.

// The breaks suit the component's font and rectangle at the time of the call; if either changes,
// the text has to be converted again from its source.
TextLayout Measure(std::string_view text, const Text& component) {
  return TextLayout(std::string(text), component, component.Self().LocalRect());
}

// Each keeps the space or the line break that ends it.
Lines LinesOf(const TextLayout& layout) {
  Lines lines;
  std::vector<size_t> starts = layout.LineStarts();
  // The end of the text serves as one more start, which closes the last line: starts 0 and 3 in
  // "ab cd" give "ab " and "cd".
  starts.push_back(layout.Words().size());
  for (size_t i = 0; i + 1 < starts.size(); ++i)
    lines.push_back(layout.Words().substr(starts[i], starts[i + 1] - starts[i]));
  return lines;
}

Lines Trimmed(Lines lines) {
  for (std::string& line : lines) line = std::string(Trim(line));
  return lines;
}

ArabicTextCore::Result Convert(Lines lines, int numsFormat, bool richText) {
  // A tag may open on one line and close on a later one, but each line is converted alone, so this
  // has to see them all first.
  if (richText) BalanceTags(lines);
  for (std::string& line : lines) {
    const auto shown = richText ? DisplayRichLine(line, numsFormat) : DisplayPlainLine(line, numsFormat);
    if (!shown) {
      LogError("End tag not found! this maybe a user typo or line wrapping that is breaking the tags.");
      // One bad line fails the whole text; the caller chooses what to show instead.
      return {};
    }
    line = *shown;
  }
  return Join(lines, "\n");
}

// The lines were measured unjoined, and joined letters are narrower: each may have room for one more word.
void PullUpWords(Lines& lines, const TextLayout& measured, const Text& component) {
  const auto fits = [&](const std::string& line) {
    const auto shown = DisplayRichLine(Trim(line), ArabicTextCore::LATIN);
    // Brings the width from the component's font size to the size that the layout settled on: 400
    // at size 40 counts as 300 at size 30.
    const float scale = measured.FontSize() / component.fontSize;
    return shown && Measure(*shown, component).PreferredSize(0).x * scale <= measured.Box().size.x;
  };
  // Falls to the length of each line that is extended: once one has grown to 30 characters, no
  // later line may grow beyond 30.
  size_t limit = kLongestLine;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    // This line ends where the text itself breaks, so the next line's words must stay below.
    if (lines[i].ends_with('\n')) continue;
    std::string& next = lines[i + 1];
    // Takes the space or break along with the word: "dar kam" gives "dar ". With neither in the
    // line, the whole line is the word.
    const std::string word = next.substr(0, std::min(next.find_first_of(" \n"), next.size() - 1) + 1);
    const std::string longer = lines[i] + word;
    const size_t length = ToCodePoints(longer).size();
    if (length > limit || !fits(longer)) continue;
    limit = length;
    lines[i] = longer;
    // A line left empty is dropped. The loop then moves on, so a line gains at most one word, and
    // the next may gain one from the line after it.
    if (next.erase(0, word.size()).empty()) lines.erase(lines.begin() + i + 1);
  }
}

}  // namespace

ArabicTextCore::NumeralCase ArabicTextCore::GetNumberFormatForLanguage(std::string_view code) {
  const std::string upper = ToUpper(code);
  return upper == "AR" ? ARABIC : upper == "FA" ? PERSIAN : upper == "UR" ? URDU : LATIN;
}

ArabicTextCore::Result ArabicTextCore::CorrectString(std::string_view text, int numsFormat) {
  return Convert(Split(text, '\n'), numsFormat, true);
}

ArabicTextCore::Result ArabicTextCore::CorrectWithLineWrapping(std::string_view text,
                                                               const Text& textComponent, int numsFormat) {
  const TextLayout measured = Measure(text, textComponent);
  Lines lines = LinesOf(measured);
  PullUpWords(lines, measured, textComponent);
  // Trimming waits until here because PullUpWords needs the ending spaces and breaks, to keep
  // words apart and to know where the text's own lines end.
  const Result shown = Convert(Trimmed(lines), numsFormat, textComponent.richText);
  // Tells an empty result from a failed one, which holds no string and was logged by Convert.
  if (shown == "" && !text.empty()) LogError("returning string  :: ");
  return shown;
}

ArabicTextCore::Result ArabicTextCore::CorrectWithLineWrapping_Urdu(std::string_view text,
                                                                    const Text& textComponent,
                                                                    int numsFormat) {
  // The measured breaks are kept as they are, with no words pulled up.
  return Convert(Trimmed(LinesOf(Measure(text, textComponent))), numsFormat, textComponent.richText);
}

// Hebrew has nothing to join, so Urdu's way serves.
ArabicTextCore::Result ArabicTextCore::CorrectWithLineWrapping_hebrew(std::string_view text,
                                                                      const Text& textComponent) {
  return CorrectWithLineWrapping_Urdu(text, textComponent, LATIN);
}

std::string ArabicTextCore::CorrectEmbeddedWords(std::string_view text, const Text& textComponent) {
  Lines lines = Trimmed(LinesOf(Measure(text, textComponent)));
  for (std::string& line : lines) line = DisplayEmbeddedWords(line);
  return Join(lines, "\n");
}

}  // namespace tovin
