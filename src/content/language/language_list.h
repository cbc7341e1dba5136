// How the language screen orders its languages, and how the arrow keys move among them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "localisation/locale.h"

namespace tovin {

struct LanguageGroups {
  std::vector<const Locale*> suggested;
  std::vector<const Locale*> others;
};

// The country's languages by their rank there, then the rest by name. While there are suggestions, someone
// who cannot read the interface finds English at the head of the rest.
LanguageGroups GroupByCountry(const std::vector<Locale>& locales, std::string_view country);
// The same with the given languages, by name, as the suggestions.
LanguageGroups GroupByCodes(const std::vector<Locale>& locales, const std::vector<std::string>& codes);

// An item's neighbours, counted through both grids, the suggested one first.
struct GridLinks {
  static constexpr int kAbove = -1;  // The button over the grids.
  static constexpr int kBelow = -2;  // The one under them.
  int left, right, up, down;
};
GridLinks LinksOf(int item, int suggestedCount, int otherCount, int columns);

}  // namespace tovin
