// The language screens speak the language that is being chosen, which is not yet the interface's.
#pragma once

#include <string>
#include <string_view>

namespace tovin {

class Text;

// In English where that language has no words for the id.
std::string TextIn(std::string_view code, std::string_view id);
// Shows the words in that language's font.
void ShowWordsIn(std::string_view code, Text& text, std::string_view words);
void ShowTextIn(std::string_view code, Text& text, std::string_view id);
// "Continue in ...".
void ShowContinueIn(std::string_view code, Text& text, std::string_view languageName);
// A language's own name, and its English one in brackets.
void ShowLanguageNames(std::string_view code, Text& own, Text& english);
// Its own name; the code itself for a language that is not offered.
std::string LanguageTitle(std::string_view code);

}  // namespace tovin
