#include "content/steps/worksheets.h"

#include <gtest/gtest.h>

#include "engine/assets/zip_library.h"
#include "engine/render/bitmap.h"
#include "platform/folders.h"

namespace tovin::tool {
namespace {

Path Languages() { return canonical(Path("/proc/self/exe")).parent_path() / "../../assets/languages"; }

// The page goes at print size into its file's pack, and its thumbnail into the game, so that a page still to
// be fetched can be shown.
TEST(Worksheets, EachPageIsPrintSizeInItsPackWithAThumbnailInTheGame) {
  const TemporaryFolder temporary;
  const Path folder = temporary.Path();
  const std::string ball = R"(<svg viewBox="0 0 32 32"><circle cx="16" cy="16" r="9" fill="#f33"/></svg>)";
  const FileSet emoji = {{"ball", ball}, {"pencil", ball}};  // Every page has a pencil by its name line.
  const std::vector<Asset> assets;
  const Cache cache(folder / "cache");
  const Asset sheets{folder / "a.sheets", "sheets_pack", "art", "pages/a.sheets"};
  const auto make = [&](const std::string& lines) {
    WriteFile(sheets.file, lines);
    Outputs outputs;
    AddWorksheets(sheets, {Languages(), assets, emoji, cache}, outputs);
    outputs.Write(folder / "build");
  };

  make("page_1 = letter B ball\npage_2 = colour ball ball\n");
  const std::unique_ptr<ZipLibrary> pack = ZipLibrary::Open(folder / "build/packs/sheets_pack.zip");
  const std::optional<Bitmap> page = Bitmap::Decode(pack->Read("art/pages/page_1.png").value_or(""), "page");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Width(), 1240);  // A4 at 150 dots an inch.
  EXPECT_EQ(page->Height(), 1754);
  EXPECT_FALSE(exists(folder / "build/resources/art/pages/page_1.png"));
  const std::optional<Bitmap> thumbnail =
      Bitmap::Load(folder / "build/resources/art/pages/page_2_thumbnail.png");
  ASSERT_TRUE(thumbnail);
  EXPECT_NEAR(double(thumbnail->Height()) / thumbnail->Width(), 1754. / 1240, 0.01);  // The page, smaller.

  for (const std::string bad :
       {"p = letter Þ ball\n", "p = colour cow\n", "p = ways ball ball\n", "p = drawing ball\n"})
    EXPECT_THROW(make(bad), SourceError) << bad;
}

}  // namespace
}  // namespace tovin::tool
