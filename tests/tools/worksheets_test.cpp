#include "content/steps/worksheets.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/steps/start_marks.h"
#include "engine/assets/zip_library.h"
#include "engine/render/bitmap.h"
#include "platform/folders.h"

namespace tovin::tool {
namespace {

Path Languages() { return canonical(Path("/proc/self/exe")).parent_path() / "../../assets/languages"; }

const std::string kBall = R"(<svg viewBox="0 0 32 32"><circle cx="16" cy="16" r="9" fill="#f33"/></svg>)";

// Draws the lines of a ".sheets" file, with these pictures as emoji, and gives back each page at print size.
class Sheets {
 public:
  explicit Sheets(FileSet emoji) : emoji_(std::move(emoji)) { emoji_.emplace("pencil", kBall); }

  void Make(const std::string& lines) {
    WriteFile(sheets_.file, lines);
    Outputs outputs;
    AddWorksheets(sheets_, {Languages(), assets_, emoji_, cache_}, outputs);
    outputs.Write(folder_ / "build");
  }
  Bitmap Page(const std::string& name) const {
    const std::unique_ptr<ZipLibrary> pack = ZipLibrary::Open(folder_ / "build/packs/sheets_pack.zip");
    return Bitmap::Decode(pack->Read("art/pages/" + name + ".png").value_or(""), name).value_or(Bitmap());
  }
  Path Folder() const { return folder_; }

 private:
  TemporaryFolder temporary_;
  Path folder_ = temporary_.Path();
  FileSet emoji_;
  std::vector<Asset> assets_;
  Cache cache_{folder_ / "cache"};
  Asset sheets_{folder_ / "a.sheets", "sheets_pack", "art", "pages/a.sheets"};
};

// Whether the page is printed at (x, y), from its top left.
bool Inked(const Bitmap& page, int x, int y) {
  const Rgba pixel = page.At(x, page.Height() - 1 - y);
  return pixel.r < 235 || pixel.g < 235 || pixel.b < 235;  // The letter's light grey band too.
}

// The page goes at print size into its file's pack, and its thumbnail into the game, so that a page still to
// be fetched can be shown.
TEST(Worksheets, EachPageIsPrintSizeInItsPackWithAThumbnailInTheGame) {
  Sheets sheets(FileSet{{"ball", kBall}});
  sheets.Make("page_1 = letter B ball\npage_2 = colour ball ball\n");
  const Bitmap page = sheets.Page("page_1");
  EXPECT_EQ(page.Width(), 1240);  // A4 at 150 dots an inch.
  EXPECT_EQ(page.Height(), 1754);
  EXPECT_FALSE(exists(sheets.Folder() / "build/resources/art/pages/page_1.png"));
  const std::optional<Bitmap> thumbnail =
      Bitmap::Load(sheets.Folder() / "build/resources/art/pages/page_2_thumbnail.png");
  ASSERT_TRUE(thumbnail);
  EXPECT_NEAR(double(thumbnail->Height()) / thumbnail->Width(), 1754. / 1240, 0.01);  // The page, smaller.

  for (const std::string bad :
       {"p = letter Þ ball\n", "p = colour cow\n", "p = ways ball ball\n", "p = drawing ball\n"})
    EXPECT_THROW(sheets.Make(bad), SourceError) << bad;
}

// Wide letters such as W and M, and those that hang below the line, are drawn smaller rather than out past
// the page's frame, into the name line or onto the rows below, with their starts' numbers.
TEST(Worksheets, TheLargePairOfEveryLetterLiesInsideTheFrame) {
  Sheets sheets(FileSet{{"ball", kBall}});
  std::string lines;
  for (char capital = 'A'; capital <= 'Z'; ++capital)
    lines += fmt::format("page_{0} = letter {0} ball\n", capital);
  sheets.Make(lines);

  // The frame's line is 6 pixels wide about x = 50 and x = 1190; the name line lies at y = 185 and the rows'
  // first top line at y = 872. Only the writing lines, from x = 110 to 1130, reach out beside the letters.
  constexpr int kInside = 50;
  const auto blank = [](int x, int y) {
    const bool outside = x < 46 || x > 1194, inside = x > 54 && x < 1186;
    return outside || (inside && (x < 54 + kInside || x > 1186 - kInside || y < 205 || y > 858));
  };
  for (char capital = 'A'; capital <= 'Z'; ++capital) {
    const Bitmap page = sheets.Page(fmt::format("page_{}", capital));
    ASSERT_FALSE(page.Empty());
    int strays = 0;
    for (int y = 200; y < 866; ++y)
      for (int x = 0; x < page.Width(); ++x) strays += blank(x, y) && Inked(page, x, y);
    EXPECT_EQ(strays, 0) << capital;
  }
}

// Every start of every letter reads as its own: its dot apart from the others' unless two strokes share it,
// and its number off the letter's band, off the dots, apart from the other numbers and nearest its own dot.
TEST(Worksheets, EveryStartNumberReadsAsItsOwn) {
  for (const Letter& letter : ReadLetters(Languages() / "en")) {
    const Placing at{{300, 760}, 1.1f};
    const StartMarks marks = PlanStartMarks(letter, at);
    const std::string name = letter.list + " " + letter.name;
    ASSERT_EQ(marks.labels.size(), letter.strokes.size()) << name;
    for (size_t i = 0; i < marks.labels.size(); ++i) {
      for (const Stroke& stroke : letter.strokes) {
        for (float along = 0; along <= LengthOf(stroke); along += 2) {
          EXPECT_GE(Distance(marks.labels[i], at.OnPage(PointAlong(stroke, along))),
                    letter.WidthOf(stroke) * at.scale / 2 + kLabelRadius)
              << name << ": number " << i + 1 << " lies on the band";
        }
      }
      for (size_t j = 0; j < marks.labels.size(); ++j) {
        if (j == i) continue;
        EXPECT_GE(Distance(marks.labels[i], marks.labels[j]), 2 * kLabelRadius + kLabelSpacing) << name;
        const float apart = Distance(marks.dots[i], marks.dots[j]);
        if (apart <= kSameStart) continue;  // Two strokes from one dot.
        EXPECT_GE(apart, 2 * kDotRadius + kDotGap) << name << ": dots blot";
        EXPECT_LT(Distance(marks.labels[i], marks.dots[i]), Distance(marks.labels[i], marks.dots[j])) << name;
      }
      if (const std::optional<float> arrow = marks.arrows[i]) {
        for (const Vec2 dot : marks.dots)
          EXPECT_GE(Distance(at.OnPage(PointAlong(letter.strokes[i], *arrow)), dot),
                    kDotRadius + kArrowClearance)
              << name << ": arrow " << i + 1 << " lies on a dot";
      }
    }
  }
}

// A dark shape as small as an eye stays black; a larger one, such as a body or a wheel, is an outline to
// color.
TEST(Worksheets, OnlySmallDarkShapesPrintBlack) {
  Sheets sheets(FileSet{{"face", R"(<svg viewBox="0 0 32 32"><circle cx="10" cy="16" r="7" fill="#111"/>)"
                                 R"(<circle cx="25" cy="16" r="1" fill="#111"/></svg>)"}});
  sheets.Make("page = colour face\n");
  const Bitmap page = sheets.Page("page");
  // The large picture is 860 pixels across about (620, 760): 26.9 pixels to the unit.
  const auto inked = [&](float x, float y) {
    return Inked(page, int(620 + (x - 16) * 26.9f), int(760 + (y - 16) * 26.9f));
  };
  EXPECT_FALSE(inked(10, 16));   // The large circle's middle.
  EXPECT_TRUE(inked(3.1f, 16));  // Its outline.
  EXPECT_TRUE(inked(25, 16));    // The small one, filled.
}

}  // namespace
}  // namespace tovin::tool
