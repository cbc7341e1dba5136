// Turns one line from reading order into the order in which it is drawn, left to right.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovin {

// It holds right-to-left letters, and has not been joined already.
bool NeedsDisplayForm(std::string_view text);
// It begins with a right-to-left letter and most of its letters are such; tags do not count.
bool ReadsRightToLeft(std::string_view text);

// Joined and reversed, with the digits of `numsFormat`. Latin words and numbers stay readable.
std::string DisplayPlainLine(std::string_view line, int numsFormat);
// The same for a line with rich-text tags, which stay round their words. None if one is never closed.
std::optional<std::string> DisplayRichLine(std::string_view line, int numsFormat);
// For a left-to-right line: only its stretches of right-to-left words are converted.
std::string DisplayEmbeddedWords(std::string_view line);

// Closes at the end of each line the tags that are still open there, and opens them again on the next.
void BalanceTags(std::vector<std::string>& lines);

}  // namespace tovin
