/*
 * Checks how text is broken into lines, sized, aligned, shaped into glyphs and pointed at, then
 * how glyphs are rasterised and kept in an atlas. Expected widths are measured with the same fonts
 * through WidthOf, and shaping is checked by comparing glyph lists from GlyphsOf, so few
 * expectations depend on the exact metrics of a font. Positions in a text are byte offsets into
 * its UTF-8 source, tags included.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/glyph_atlas.h"
#include "engine/text/typeface.h"

namespace tovin {
namespace {

using Indices = std::vector<size_t>;

// With best fit off the size stays at 20, so measured widths and wrapped layouts agree.
const TextFormat kFixed{.fontSize = 20, .bestFit = false};

// The box is centred on the origin: 100 by 80 spans -50 to 50 across and -40 to 40 upwards.
Rect BoxOf(float width, float height) { return {Vec2(width, height) / -2, {width, height}}; }
float WidthOf(const std::string& text) { return TextLayout(text, kFixed, {}).PreferredSize(0).x; }

// Gives glyph ids in the order they were laid out. An id means something only within its typeface,
// so equal lists show equal shapes only where the same typeface serves both texts.
std::vector<unsigned> GlyphsOf(const std::string& text) {
  const TextLayout layout(text, kFixed, {});
  std::vector<unsigned> ids;
  for (const PlacedGlyph& glyph : layout.Glyphs()) ids.push_back(glyph.id);
  return ids;
}

TEST(TextLayout, ReportsWhereLinesStart) {
  // The box is exactly as wide as `widest`, so that much fits and no more. Starts count bytes: the
  // tagged text breaks at 11, after "<b>one</b> ", and the Cyrillic one at 9, after four letters
  // of two bytes and a space. Thai falls back to the word boundary at 18 although one more letter
  // would fit. A word too long for the box is split and counts as overflowing.
  const struct {
    std::string text, widest;
    Indices starts;
    bool overflows = false;
  } cases[] = {
      {"", "x", {}},
      {"one two three", "one two three", {0}},
      {"one two three", "one two", {0, 8}},
      {"a\n\nb", "wide", {0, 2, 3}},
      {"<b>one</b> <color=yellow>two</color>", "two", {0, 11}},
      {"мама мыла", "мамам", {0, 9}},
      {"สวัสดีครับ", "สวัสดีค", {0, 18}},
      {"你好朋友", "你好朋", {0, 9}},
      {"안녕 친구야", "안녕 친구", {0, 7}},
      {"mmmmm", "mm", {0, 2, 4}, true},
  };
  for (const auto& c : cases) {
    const TextLayout layout(c.text, kFixed, BoxOf(WidthOf(c.widest), 500));
    EXPECT_EQ(layout.LineStarts(), c.starts) << c.text;
    EXPECT_EQ(layout.Overflows(), c.overflows) << c.text;
  }
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatKeepsWordsWhole) {
  const std::string words = "Congratulations to you";
  const Rect box = BoxOf(200, 150);
  const TextLayout fitted(words, {.fontSize = 14, .maxSize = 150}, box);
  EXPECT_FALSE(fitted.Overflows());
  EXPECT_EQ(fitted.LineStarts(), (Indices{0, 16}));
  // One size larger must overflow, which proves that the size found is the largest and not merely
  // one that fits.
  EXPECT_TRUE(TextLayout(words, {.fontSize = fitted.FontSize() + 1, .bestFit = false}, box).Overflows());

  // Without a maxSize best fit does not grow past fontSize, however much room there is.
  EXPECT_EQ(TextLayout("Hi", {.fontSize = 14}, box).FontSize(), 14);
  // The size stops at minSize even though the words do not fit there, and the layout says so
  // through Overflows.
  const TextLayout cramped(words, {.minSize = 30}, box);
  EXPECT_EQ(cramped.FontSize(), 30);
  EXPECT_TRUE(cramped.Overflows());
}

TEST(TextLayout, AlignsSpacesAndTruncatesLines) {
  TextFormat format = kFixed;
  format.align = TextAlign::TopRight;
  format.lineSpacing = 2;
  format.truncate = true;
  const TextLayout layout("a\nbb\nccc", format, BoxOf(100, 80));
  EXPECT_EQ(layout.Glyphs().size(), 3u);
  EXPECT_LT(Distance(layout.CaretAt(1).Max(), {50, 40}), 0.01f);
  // Offset 4 is the end of "bb". Its top is 50 below the first line's, a line height of 25 doubled
  // by lineSpacing. The third line would start at -60, under the box's bottom of -40, so it is cut
  // and three glyphs remain.
  EXPECT_LT(Distance(layout.CaretAt(4).Max(), {50, -10}), 0.01f);
}

TEST(TextLayout, CentresALoneLetterByItsInk) {
  for (const char* letter : {"A", "a", "g", "É", "कि"}) {
    const TextLayout layout(letter, {.fontSize = 200}, BoxOf(300, 300));
    float bottom = 0, top = 0;
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
      // Ink is given for a size of 1, so it is scaled by the glyph's size before the pen is added.
      // Taking the lowest and highest over the glyphs treats a syllable made of several as one
      // shape.
      const Rect ink = glyph.typeface->Ink(glyph.id);
      bottom = std::min(bottom, glyph.pen.y + ink.min.y * glyph.size);
      top = std::max(top, glyph.pen.y + ink.Max().y * glyph.size);
    }
    // Both extents start at 0, so a letter without ink would pass the symmetry check; this line
    // rules that out.
    EXPECT_GT(top, 40) << letter;
    EXPECT_NEAR(top, -bottom, 0.1f) << letter;
  }
}

TEST(TextLayout, ObeysTagsAndShowsMalformedOnes) {
  const TextLayout layout("<color=#FF0000>a<size=40>b</size></color>c", kFixed, {});
  const auto& glyphs = layout.Glyphs();
  ASSERT_EQ(glyphs.size(), 3u);
  // The inner size tag does not end the outer colour. After both close, the glyph carries no
  // colour of its own and the size is 20 again.
  EXPECT_EQ(glyphs[1].colour, Colour(1, 0, 0));
  EXPECT_EQ(glyphs[1].size, 40);
  EXPECT_FALSE(glyphs[2].colour);
  EXPECT_EQ(glyphs[2].size, 20);
  for (std::string text : {"<b>open", "1<2>0", "<size=x>a</size>", "<", "<>"}) {
    // A malformed tag is drawn as written. These texts are plain ASCII, so one byte is one glyph.
    EXPECT_EQ(GlyphsOf(text).size(), text.size()) << text;
  }
}

TEST(TextLayout, ShapesIndicButNeitherJoinsNorReordersArabic) {
  // The vowel sign is typed after the consonant but drawn before it, so the consonant's glyph
  // comes last. The conjunct on the next line merges into a single glyph.
  EXPECT_EQ(GlyphsOf("कि").back(), GlyphsOf("क")[0]);
  EXPECT_EQ(GlyphsOf("क्ष").size(), 1u);
  for (const auto& [first, second] : {std::pair<std::string, std::string>("ب", "ت"),
                                      {"ا", "ل"},
                                      {"\uFE90", "\uFE97"},
                                      {"א", "ב"},
                                      {"١", "٢"},
                                      {"f", "i"}}) {
    std::vector<unsigned> apart = GlyphsOf(first);
    for (unsigned id : GlyphsOf(second)) apart.push_back(id);
    // The glyphs of a pair must be those of its halves in the order written: no joined Arabic
    // forms, no reversal from right to left, and no "fi" ligature.
    EXPECT_EQ(GlyphsOf(first + second), apart) << first << second;
  }
  // The layout treats these two code points as Urdu digits: it takes the typeface that serves
  // U+06F4, yet must choose other glyphs than U+06F4 and U+06F7 get.
  const TextLayout urduDigits("\uA001\uA002", kFixed, {});
  EXPECT_EQ(urduDigits.Glyphs().at(0).typeface, Typeface::For(0x06F4, {}, true, false));
  EXPECT_NE(GlyphsOf("\uA001\uA002"), GlyphsOf("\u06F4\u06F7")) << "Urdu has shapes of its own";
}

// The Odia font has no place for the sign under these conjuncts: left alone it would stand after them.
TEST(TextLayout, HangsAnOdiaVowelSignUnderTheConjunctItFollows) {
  const auto inkOf = [](const PlacedGlyph& glyph) {
    const Rect ink = glyph.typeface->Ink(glyph.id);
    return Rect{glyph.pen + ink.min * glyph.size, ink.size * glyph.size};
  };
  for (const char* syllable : {"ନ୍ତୁ", "ସ୍ତୁ", "ମ୍ବୁ", "ନ୍ତୂ", "କୁ"}) {
    const TextLayout layout(syllable, kFixed, {});
    const std::vector<PlacedGlyph>& glyphs = layout.Glyphs();
    // The conjunct is one glyph and the sign the other. The sign's middle must then lie between
    // the letter's edges and its foot below the letter's.
    ASSERT_EQ(glyphs.size(), 2u) << syllable;
    const Rect letter = inkOf(glyphs[0]), sign = inkOf(glyphs[1]);
    EXPECT_GT(sign.Centre().x, letter.min.x) << syllable;
    EXPECT_LT(sign.Centre().x, letter.Max().x) << syllable;
    EXPECT_LT(sign.min.y, letter.min.y) << syllable;
  }
}

// A chart shows a sign such as anusvara on its own, and a child must not take a dotted circle for part of it.
TEST(TextLayout, ShowsASignOnItsOwnWithoutADottedCircle) {
  for (const auto& [letter, sign] : {std::pair<std::string, std::string>("\u0995", "\u0982"),
                                     {"\u0995", "\u200D\u0983"},
                                     {"\u0995", "\u200D \u200D\u0981"},
                                     {"\u0915", "\u0901"}}) {
    std::vector<unsigned> afterLetter = GlyphsOf(letter + sign);
    // The letter is one glyph and comes first, so what remains is the sign as drawn after a
    // letter. A dotted circle would show up as an extra glyph in the sign drawn alone. Joiners and
    // a space before the sign must not change the outcome.
    afterLetter.erase(afterLetter.begin());
    EXPECT_EQ(GlyphsOf(sign), afterLetter) << sign;
  }
}

TEST(TextLayout, FallsBackToOtherFontsAndKnowsWhenNoneWillDo) {
  // An unknown family still yields letters of many scripts. The line break and the zero width
  // joiner have no shape to draw and must not count as missing.
  EXPECT_FALSE(TextLayout("Aя Ωא\nக සි မြ ก\u200D", {.font = Font("No Such Family")}, {}).HasMissingGlyph());
  EXPECT_TRUE(TextLayout("a\U0010FF00", {}, {}).HasMissingGlyph());
}

TEST(TextLayout, CaretsAndPointsAgree) {
  const TextLayout layout("añb cd\n", kFixed, BoxOf(WidthOf("añb"), 200));
  // Offset 2 is left out as it falls inside the two bytes of ñ. Offset 5 opens the second line,
  // and 8 is the empty line after the final break, which still needs a caret.
  for (size_t index : {0, 1, 3, 4, 5, 7, 8}) EXPECT_EQ(layout.IndexAt(layout.CaretAt(index).Centre()), index);
  // A point far above and to the right belongs to the end of the first line, before the space at
  // which it wrapped.
  EXPECT_EQ(layout.IndexAt({900, 900}), 4u);
  EXPECT_GT(TextLayout("", kFixed, BoxOf(100, 50)).CaretAt(0).size.y, 0);
}

TEST(TextGlyphs, AWideOutlineLeavesNoHoleInADot) {
  const GlyphImage image = Typeface::For('.', {}, true, false)->Rasterise(GlyphsOf(".")[0], 60, 20);
  // This row crosses the dot's middle, where an outline that did not reach inwards would leave a
  // gap. Four pixels at either end are left out for the soft edge.
  const uint8_t* middleRow = &image.coverage[image.height / 2 * image.width];
  for (int x = 4; x < image.width - 4; ++x) EXPECT_EQ(middleRow[x], 255) << x;
  EXPECT_EQ(image.coverage[5 * image.width + 5], 0) << "the corners are round";
}

TEST(TextGlyphs, TheAtlasStaysBoundedAndKeepsWhatIsInUse) {
  const Typeface& face = *Typeface::For('A', {}, true, false);
  const unsigned kept = GlyphsOf("A")[0];
  GlyphAtlas atlas;
  const Texture page = atlas.Find(face, kept, 30).page;
  for (unsigned id : GlyphsOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
    const GlyphAtlas::Glyph glyph = atlas.Find(face, id, 800);
    // The share of the page given to the glyph must cover its full height at size 800, so large
    // glyphs are neither cropped nor stored smaller.
    EXPECT_GE(glyph.uv.size.y * GlyphAtlas::kPageSide, glyph.rect.size.y * 800);
    // Looking the small glyph up again both checks its page and keeps it in use. Thirty-six large
    // glyphs fill the atlas up to its limit, so other pages have to give way instead.
    EXPECT_TRUE(atlas.Find(face, kept, 30).page == page);
  }
  EXPECT_EQ(atlas.PageCount(), GlyphAtlas::kMostPages);
}

}  // namespace
}  // namespace tovin
