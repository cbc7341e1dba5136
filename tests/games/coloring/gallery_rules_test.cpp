/*
 * Checks the rules under the letter picker and the gallery. The grid, tilt and background rules
 * are arithmetic or list filtering and touch no files, while the folder tests write real files
 * below a temporary data folder that each test gets afresh. Those tests follow a picture from its
 * file through listing, the check that it belongs to the gallery, and decoding.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/render/bitmap.h"
#include "games/coloring/gallery/gallery_folder.h"
#include "games/coloring/gallery/keyboard_grid.h"
#include "games/coloring/picker/picker_cells.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/session.h"

namespace tovin {
namespace {

using keyboard_grid::Steps;
using Names = std::vector<std::string>;

// One cell of a grid and where each arrow key should lead from it; an empty step means that the
// key leaves the grid.
struct GridCase {
  int index, count, columns;
  Steps steps;
};

// Picker (three to a row, 26 letters) and gallery (four to a row, nine pictures) at their corners and edges.
TEST(KeyboardGrid, CellsStepToTheirNeighboursAndOutOfTheGridAtTheEdges) {
  // Left and right run on across row ends, so right from 2 is 3 although that begins a new row. Up
  // and down move by the column count and need a cell there: with nine pictures in fours, 4 + 4 =
  // 8 exists, but 5 + 4 = 9 does not, even though a third row has begun.
  const GridCase cases[] = {
      {0, 26, 3, {.left = {}, .right = 1, .up = {}, .down = 3}},
      {2, 26, 3, {.left = 1, .right = 3, .up = {}, .down = 5}},
      {23, 26, 3, {.left = 22, .right = 24, .up = 20, .down = {}}},
      {25, 26, 3, {.left = 24, .right = {}, .up = 22, .down = {}}},
      {5, 9, 4, {.left = 4, .right = 6, .up = 1, .down = {}}},
      {4, 9, 4, {.left = 3, .right = 5, .up = 0, .down = 8}},
      {0, 1, 4, {}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << " of " << c.count);
    const Steps steps = keyboard_grid::From(c.index, c.count, c.columns);
    EXPECT_EQ(steps.left, c.steps.left);
    EXPECT_EQ(steps.right, c.steps.right);
    EXPECT_EQ(steps.up, c.steps.up);
    EXPECT_EQ(steps.down, c.steps.down);
  }
}

TEST(KeyboardGrid, RowsCountOnlyFullRowsForTheScroller) {
  EXPECT_EQ(keyboard_grid::RowCount(26, 3), 8);  // Nine rows shown, the last with two.
  EXPECT_EQ(keyboard_grid::RowCount(9, 4), 2);
  // Rows are numbered from 1 and a partly filled row has a number too, so cell 8 of nine is in row
  // 3 while RowCount gives 2.
  EXPECT_EQ(keyboard_grid::RowOf(0, 3), 1);
  EXPECT_EQ(keyboard_grid::RowOf(3, 3), 2);
  EXPECT_EQ(keyboard_grid::RowOf(8, 4), 3);
}

TEST(PickerCells, CardsLeanInTurnAndTakeTheBackgroundsInTurn) {
  // The tilts 4, -4 and 7 repeat every three cards, so card 3 leans like card 0.
  EXPECT_EQ(picker_cells::TiltOf(0), 4);
  EXPECT_EQ(picker_cells::TiltOf(1), -4);
  EXPECT_EQ(picker_cells::TiltOf(2), 7);
  EXPECT_EQ(picker_cells::TiltOf(3), 4);
  EXPECT_EQ(picker_cells::TiltOf(4), -4);
  EXPECT_EQ(picker_cells::BackgroundOf(3, 2), 1);
  EXPECT_EQ(picker_cells::BackgroundOf(5, 5), 0);
  // Without backgrounds the answer is -1, which must be checked before it is used as an index.
  EXPECT_EQ(picker_cells::BackgroundOf(5, 0), -1);
}

TEST(PickerCells, BackgroundsAreThePicturesDirectlyInTheirFolder) {
  // The result keeps the order of the paths and drops the leading art/ and the extension. A deeper
  // folder, another folder and a template are all passed over.
  const Names paths = {"art/backgrounds/card_1.svg", "art/backgrounds/more/card_9.svg", "art/bg/bg 01.svg",
                       "templates/backgrounds/card.xml", "art/backgrounds/card_2.svg"};
  EXPECT_EQ(picker_cells::PicturesIn(paths, "backgrounds"),
            (Names{"backgrounds/card_1", "backgrounds/card_2"}));
}

class GalleryFolder : public testing::Test {
 protected:
  // The default size is the one that Decode accepts, so a test that needs a refused picture passes
  // its own.
  std::string Picture(const std::string& name, Bitmap picture = Bitmap(880, 610, {200, 40, 40, 255})) {
    const std::string path = JoinPath(gallery_folder::Folder(), name);
    EXPECT_TRUE(WriteFile(path, picture.EncodeJpg()));
    return path;
  }
  // Written `seconds` ago.
  void Age(const std::string& path, int seconds) {
    namespace fs = std::filesystem;
    // The time is set outright because files written moments apart in one test would not have ages
    // to rely on.
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(seconds));
  }

  // Declared before the session, so the folder exists when its path is handed over and is
  // destroyed only after the session.
  TemporaryFolder folder_;
  PlatformSession session_{{.dataFolder = folder_.Path()}};
};

TEST_F(GalleryFolder, AMissingOrEmptyFolderHasNoPictures) {
  EXPECT_FALSE(gallery_folder::HasPictures());
  ASSERT_TRUE(MakeFolder(gallery_folder::Folder()));
  EXPECT_FALSE(gallery_folder::HasPictures());
  EXPECT_EQ(gallery_folder::Pictures(), Names{});
}

TEST_F(GalleryFolder, PicturesComeNewestFirstAndTiesByTheHigherNumber) {
  const std::string one = Picture("1.jpg"), two = Picture("2.jpg"), three = Picture("3.jpg"),
                    ten = Picture("10.jpg");
  // Three is newest and two comes next; one and ten are both set back 30 seconds, and the higher
  // number is listed first.
  Age(one, 30), Age(two, 20), Age(three, 10), Age(ten, 30);
  EXPECT_EQ(gallery_folder::Pictures(), (Names{three, two, ten, one}));
  EXPECT_TRUE(gallery_folder::HasPictures());
}

TEST_F(GalleryFolder, OnlyPicturesOfTheGallerysSizeDecode) {
  const std::string good = Picture("1.jpg");
  // A sound JPG of the wrong size is refused just like broken bytes and a missing file, each with
  // an empty result.
  const std::string small = Picture("2.jpg", Bitmap(100, 70, {1, 2, 3, 255}));
  const std::string broken = JoinPath(gallery_folder::Folder(), "3.jpg");
  WriteFile(broken, "not a picture");
  EXPECT_TRUE(gallery_folder::Decode(good));
  EXPECT_FALSE(gallery_folder::Decode(small));
  EXPECT_FALSE(gallery_folder::Decode(broken));
  EXPECT_FALSE(gallery_folder::Decode(JoinPath(gallery_folder::Folder(), "4.jpg")));
}

// What is shown, shared or printed is a plain file of the gallery's own folder, however the path was made.
TEST_F(GalleryFolder, NothingOutsideTheFolderCountsAsOneOfItsPictures) {
  const std::string inside = Picture("1.jpg");
  const std::string outside = DataPath("Child 1.jpg");
  // This picture has the right size and format, so only where it lies can be the reason for
  // refusing it.
  WriteFile(outside, Bitmap(880, 610).EncodeJpg());
  const std::string link = JoinPath(gallery_folder::Folder(), "2.jpg");
  ASSERT_EQ(symlink(outside.c_str(), link.c_str()), 0);

  EXPECT_TRUE(gallery_folder::Holds(inside));
  // Even a second spelling of a real picture, with a doubled slash, is refused, as are a bare name
  // and an empty path. The link has a fitting name but is not a plain file.
  for (const std::string& path :
       {outside, link, JoinPath(gallery_folder::Folder(), "../Child 1.jpg"),
        gallery_folder::Folder() + "//1.jpg", std::string("1.jpg"), std::string()}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(gallery_folder::Holds(path));
    EXPECT_FALSE(gallery_folder::Decode(path));
  }
  EXPECT_EQ(gallery_folder::Pictures(), Names{inside});
}

TEST(GalleryPictures, AThumbnailAveragesEachSquare) {
  Bitmap picture(8, 4, {0, 0, 0, 255});
  // One white column puts 4 white pixels among the 16 of the left square: 4 * 255 / 16 = 63.75,
  // cut down to 63. The right square stays black.
  for (int y = 0; y < 4; ++y) picture.At(1, y) = {255, 255, 255, 255};
  const Bitmap small = gallery_folder::Shrunk(picture, 4);
  ASSERT_EQ(small.Width(), 2);
  ASSERT_EQ(small.Height(), 1);
  EXPECT_EQ(small.At(0, 0).r, 63);
  EXPECT_EQ(small.At(1, 0).r, 0);
  EXPECT_EQ(gallery_folder::CellName("/data/lettercoloringgallery/12.jpg"), "12");
}

}  // namespace
}  // namespace tovin
