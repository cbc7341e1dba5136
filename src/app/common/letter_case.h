#pragma once

#include <string>
#include <string_view>

namespace tovin {

// The other case of one letter or letter group, by the rules of the gameplay language.
struct CaseConversion {
  static std::string CustomUpper(std::string_view letter);
  static std::string CustomLower(std::string_view letter);
};

}  // namespace tovin
