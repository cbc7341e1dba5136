/*
 * Checks the text helpers on short samples: changing case letter by letter, changing case by the
 * rules of a language, and reading numbers. The tables pair an input with its exact result, so a
 * new language or rule is one more row.
 */
#include "engine/core/strings.h"

#include <gtest/gtest.h>

namespace tovin {
namespace {

// The plain mapping works on single code points, so ß stays as it is instead of growing into SS. A
// byte that is not valid UTF-8 becomes one U+FFFD and is not dropped.
TEST(Strings, CaseMappingKeepsOneLetterOneLetter) {
  EXPECT_EQ(ToUpper("ßäж"), "ßÄЖ");
  EXPECT_EQ(ToLower("ÑЁ"), "ñё");
  EXPECT_EQ(ToCodePoints("a\xFF"), U"a\uFFFD");
}

// Here the text may grow, as from Straße to STRASSE.
TEST(Strings, CapitalsFollowTheLanguageThatWritesThem) {
  const struct {
    const char* language;
    const char* words;
    const char* capitals;
  } cases[] = {{"TR", "Bir dil seç", "BİR DİL SEÇ"},
               {"EN", "Pick a language", "PICK A LANGUAGE"},
               {"DE", "Straße", "STRASSE"},
               {"UK", "Обери мову", "ОБЕРИ МОВУ"},
               {"ZHsi", "选择语言", "选择语言"}};
  for (const auto& [language, words, capitals] : cases)
    EXPECT_EQ(ToUpperIn(language, words), capitals) << language;
}

// Unlike ToUpperIn, these keep the number of letters, so the German ß stays ß. Both directions are
// checked, as a pair has to lead back to itself.
TEST(Strings, LettersPairAsTheirLanguagePairsThem) {
  const struct {
    const char* language;
    const char* small;
    const char* capital;
  } cases[] = {
      {"TR", "ıi", "Iİ"}, {"AZ", "ıi", "Iİ"}, {"EN", "ii", "II"}, {"DE", "ßä", "ßÄ"}, {"KK", "іә", "ІӘ"}};
  for (const auto& [language, small, capital] : cases) {
    EXPECT_EQ(ToCapitalLettersIn(language, small), capital) << language;
    EXPECT_EQ(ToSmallLettersIn(language, capital), small) << language;
  }
  // Elsewhere the dotted capital is still the plain i's, as one letter.
  EXPECT_EQ(ToSmallLettersIn("EN", "İ"), "i");
}

TEST(Strings, NumbersMustFillTheText) {
  EXPECT_EQ(ParseInt(" -12 "), -12);
  EXPECT_EQ(ParseFloat("0.5"), 0.5f);
  // "nan" and "1e99" are refused although C's own parser reads them; the second is beyond what a
  // float can hold.
  for (const char* bad : {"", "12x", "1 2", "nan", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

}  // namespace
}  // namespace tovin
