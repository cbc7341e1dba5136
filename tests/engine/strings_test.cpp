#include "engine/core/strings.h"

#include <gtest/gtest.h>

namespace tovin {
namespace {

TEST(Strings, CaseMappingKeepsOneLetterOneLetter) {
  EXPECT_EQ(ToUpper("ßäж"), "ßÄЖ");
  EXPECT_EQ(ToLower("ÑЁ"), "ñё");
  EXPECT_EQ(ToCodePoints("a\xFF"), U"a\uFFFD");
}

TEST(Strings, NumbersMustFillTheText) {
  EXPECT_EQ(ParseInt(" -12 "), -12);
  EXPECT_EQ(ParseFloat("0.5"), 0.5f);
  for (const char* bad : {"", "12x", "1 2", "nan", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

}  // namespace
}  // namespace tovin
