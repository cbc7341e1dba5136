/*
 * Splits the locales into suggestions and the rest, sorts both, and works out where each arrow key
 * leads in the two grids. Both grouping functions share Group, which orders only the rest and
 * leaves the suggestions to its caller. The groups point into the given vector, so it has to
 * outlive them.
 */
#include "content/language/language_list.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/core/strings.h"
#include "localisation/ui_language.h"

namespace tovin {
namespace {

std::string NameOf(const Locale* locale) { return ToLower(locale->languageName); }

// Empty for a blank country and for one the locale does not list.
std::optional<int> RankIn(std::string_view country, const Locale& locale) {
  for (const LanguageRegion& region : locale.regionData) {
    if (!country.empty() && EqualsIgnoringCase(region.regionId, country)) return region.languageOrder;
  }
  return std::nullopt;
}

LanguageGroups Group(const std::vector<Locale>& locales,
                     const std::function<bool(const Locale&)>& isSuggested) {
  LanguageGroups groups;
  for (const Locale& locale : locales)
    (isSuggested(locale) ? groups.suggested : groups.others).push_back(&locale);
  std::ranges::stable_sort(groups.others, {}, NameOf);
  // With Arabic, English and French in the rest, English moves to the front and the other two keep
  // their order.
  if (!groups.suggested.empty() && uiLanguage != "EN") {
    std::ranges::stable_partition(groups.others,
                                  [](const Locale* locale) { return locale->languageLocale == "EN"; });
  }
  return groups;
}

}  // namespace

LanguageGroups GroupByCountry(const std::vector<Locale>& locales, std::string_view country) {
  LanguageGroups groups =
      Group(locales, [&](const Locale& locale) { return RankIn(country, locale).has_value(); });
  // The rank can be dereferenced, as having one is what put the locale in this group.
  std::ranges::stable_sort(groups.suggested, {},
                           [&](const Locale* locale) { return *RankIn(country, *locale); });
  return groups;
}

LanguageGroups GroupByCodes(const std::vector<Locale>& locales, const std::vector<std::string>& codes) {
  LanguageGroups groups = Group(
      locales, [&](const Locale& locale) { return std::ranges::count(codes, locale.languageLocale) > 0; });
  std::ranges::stable_sort(groups.suggested, {}, NameOf);
  return groups;
}

GridLinks LinksOf(int item, int suggestedCount, int otherCount, int columns) {
  const auto orBelow = [&](int next) {
    return next < suggestedCount + otherCount ? next : GridLinks::kBelow;
  };
  const int lastSuggested = suggestedCount - 1;  // With none, that is kAbove.
  // For item 0, left is -1, which is kAbove.
  GridLinks links{
      .left = item - 1, .right = orBelow(item + 1), .up = item - columns, .down = orBelow(item + columns)};
  if (item < suggestedCount) {
    // With two columns, item 0 would get -2, which means kBelow, so the value is held at kAbove.
    links.up = std::max(links.up, GridLinks::kAbove);
    const bool leavesGrid = suggestedCount <= columns || item == lastSuggested;
    // With 5 suggestions in 3 columns, item 2 goes down to 4, the last one, and item 4 to 5, the
    // first of the rest.
    links.down = leavesGrid ? orBelow(suggestedCount) : std::min(item + columns, lastSuggested);
  } else {
    links.up = std::max(links.up, lastSuggested);
  }
  return links;
}

}  // namespace tovin
