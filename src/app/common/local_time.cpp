#include "app/common/local_time.h"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>

#include <ctime>
#include <memory>

#include "engine/core/strings.h"

namespace tovin {
namespace {

constexpr double kTicksPerSecond = 1e7;
constexpr double kSecondsFromYearOneTo1970 = 62'135'596'800;
constexpr uint64_t kLocalKind = 2ull << 62;
constexpr uint64_t kTickBits = (1ull << 62) - 1;
constexpr double kMillisecondsPerSecond = 1000;
// The pattern of a month named in full and its year, which each language orders and joins in its own way.
constexpr const char16_t* kMonthAndYear = u"yMMMM";

// ICU's name of the locale whose calendar words and digits a language's dates take. Some of the game's codes
// are not ICU's; every language writes Western digits but Persian, whose own digits are the ones its readers
// expect.
std::string IcuLocaleFor(std::string_view language) {
  const std::string code = ToLower(language);
  if (code == "fa") return code;
  const std::string name = code == "zhsi"   ? "zh_Hans"
                           : code == "zhtr" ? "zh_Hant"
                           : code == "od"   ? "or"
                                            : code;
  return name + "@numbers=latn";
}

}  // namespace

std::string FormatLocalTime(double moment, const char* format) {
  const auto seconds = static_cast<std::time_t>(moment);
  std::tm fields{};
  localtime_r(&seconds, &fields);
  char text[128];
  return {text, std::strftime(text, sizeof text, format, &fields)};
}

std::string FormatLocalMonth(double moment, std::string_view language) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale(IcuLocaleFor(language).c_str());
  const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  if (U_FAILURE(status)) return FormatLocalTime(moment, "%B %Y");
  const icu::SimpleDateFormat format(patterns->getBestPattern(kMonthAndYear, status), locale, status);
  if (U_FAILURE(status)) return FormatLocalTime(moment, "%B %Y");
  icu::UnicodeString text;
  format.format(moment * kMillisecondsPerSecond, text);
  std::string words;
  return text.toUTF8String(words);
}

std::optional<double> ParseLocalTime(const std::string& text, const char* format) {
  std::tm fields{.tm_isdst = -1};
  const char* rest = strptime(text.c_str(), format, &fields);
  if (!rest || *rest) return std::nullopt;
  return std::mktime(&fields);
}

int64_t ToDateValue(double moment) {
  return static_cast<int64_t>(static_cast<uint64_t>((moment + kSecondsFromYearOneTo1970) * kTicksPerSecond) |
                              kLocalKind);
}

double FromDateValue(int64_t value) {
  return static_cast<double>(value & kTickBits) / kTicksPerSecond - kSecondsFromYearOneTo1970;
}

}  // namespace tovin
