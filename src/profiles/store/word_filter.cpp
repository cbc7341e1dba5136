/*
 * Turns a fixed word list into a table of every letter order in lower case, which the look-up then
 * scans for an exact match of the whole input. Longer text that merely contains a listed word does
 * not match.
 */
#include "profiles/store/word_filter.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace tovin {
namespace {

constexpr float kGenerationDelay = 1;

// Appends every order of the letters from `first` on, the word as it stands first.
void GetPer(std::string& word, size_t first, std::vector<std::string>& orders) {
  if (first + 1 == word.size()) return orders.push_back(word);
  for (size_t i = first; i < word.size(); ++i) {
    std::swap(word[first], word[i]);
    GetPer(word, first + 1, orders);
    // Undoes the swap so that the next pass starts from the same arrangement. Repeated letters
    // yield repeated entries: "butt" adds 24, of which 12 differ.
    std::swap(word[first], word[i]);
  }
}

}  // namespace

const std::vector<std::string> WordFilter::lstRemovableWords = {
    "Dumb", "Fuck", "Sex",  "Sexy", "Hate", "Butt", "Cunt", "Slur", "Shit",
    "Ass",  "Damn", "Hell", "Dick", "Slut", "Twat", "Crap", "Rape"};

Routine WordFilter::GeneratePossibilitiesOfWord() {
  co_await Seconds(kGenerationDelay);
  orders.clear();
  for (const std::string& word : lstRemovableWords) {
    std::string letters = ToLower(word);
    GetPer(letters, 0, orders);
  }
}

bool WordFilter::SpellsRemovableWord(std::string_view letters) {
  return std::ranges::count(orders, ToLower(letters)) > 0;
}

}  // namespace tovin
