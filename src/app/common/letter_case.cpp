#include "app/common/letter_case.h"

#include <span>

#include "app/settings/session.h"
#include "engine/core/strings.h"

namespace tovin {
namespace {

struct SpecialCase {
  std::string_view language;
  std::string_view from;
  std::string_view to;
};

// Ukrainian pairs a Latin "i" typed for its letter with the Cyrillic capital too, but its capital's small
// letter stays the Cyrillic one that its alphabet and words are written with.
constexpr SpecialCase kCapitals[] = {{"UK", "i", "\u0406"}, {"HU", "Dzs", "Dzs"}, {"HU", "Dz", "Dz"}};

// Beyond these, the language's own pairs: Turkish and Azerbaijani I and ı, İ and i.
std::string Convert(std::string_view letter, std::span<const SpecialCase> cases,
                    std::string (*ordinary)(std::string_view, std::string_view)) {
  for (const SpecialCase& special : cases) {
    if (special.language == Session::gameplayLocale && special.from == letter) return std::string(special.to);
  }
  return ordinary(Session::gameplayLocale, letter);
}

}  // namespace

std::string CaseConversion::CustomUpper(std::string_view letter) {
  return Convert(letter, kCapitals, ToCapitalLettersIn);
}
std::string CaseConversion::CustomLower(std::string_view letter) {
  return Convert(letter, {}, ToSmallLettersIn);
}

}  // namespace tovin
