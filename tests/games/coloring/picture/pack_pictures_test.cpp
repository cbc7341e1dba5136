// Holds the coloring pack's drawings to what the picture needs of them (docs/coloring.md).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/assets/zip_library.h"
#include "games/coloring/picture/individual_color_painter.h"
#include "games/coloring/picture/letter_coloring.h"
#include "games/coloring/picture/picture_drawing.h"
#include "games/coloring/picture/svg_handler.h"
#include "support/pointer_test.h"

namespace tovin {
namespace {

std::unique_ptr<ZipLibrary> ColoringPack() {
  const auto build = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
  return ZipLibrary::Open((build / "packs/mode_lettercoloring.zip").string());
}

struct Picture {
  std::string name;
  PictureDrawing drawing;
};

// The drawings below "art/<folder>/", in the pack's order.
std::vector<Picture> Pictures(const Library& pack, const std::string& folder) {
  std::vector<Picture> pictures;
  for (const std::string& path : pack.Matching("art/" + folder + "/", ".svg")) {
    const std::string file = path.substr(path.rfind('/') + 1);
    auto drawing = ReadPictureDrawing(pack.Read(path).value());
    EXPECT_TRUE(drawing) << path;
    if (drawing) pictures.push_back({file.substr(0, file.find('.')), std::move(*drawing)});
  }
  return pictures;
}

std::set<uint32_t> RegionColours(const PictureDrawing& drawing) {
  std::set<uint32_t> colours;
  for (const PictureGroup& group : drawing.groups) {
    for (const PicturePart& part : group.parts) {
      if (const auto c = part.regionColour) colours.insert(c->r << 16 | c->g << 8 | c->b);
    }
  }
  return colours;
}

int RegionParts(const PictureDrawing& drawing) {
  int parts = 0;
  for (const PictureGroup& group : drawing.groups) {
    for (const PicturePart& part : group.parts) parts += part.regionColour.has_value();
  }
  return parts;
}

// A colour that the soft edge between two others makes, and that is a region's: a stroke starting there
// would paint the wrong region.
std::string BlendThatIsARegion(const std::set<uint32_t>& regions) {
  std::set<uint32_t> edges = regions;
  edges.insert(0);  // The black outlines.
  auto channel = [](uint32_t colour, int shift) { return static_cast<int>(colour >> shift & 255); };
  for (const uint32_t a : edges) {
    for (const uint32_t b : edges) {
      for (int step = 1; step < 255 && a < b; ++step) {
        uint32_t blend = 0;
        for (const int shift : {16, 8, 0}) {
          const int mixed = channel(a, shift) + ((channel(b, shift) - channel(a, shift)) * step + 127) / 255;
          blend |= static_cast<uint32_t>(mixed) << shift;
        }
        if (blend != a && blend != b && regions.contains(blend)) {
          return fmt::format("#{:06x} between #{:06x} and #{:06x}", blend, a, b);
        }
      }
    }
  }
  return "";
}

TEST(ColoringPack, RegionColoursAreTheirOwnAndNoEdgeBlendsIntoOne) {
  const auto pack = ColoringPack();
  ASSERT_TRUE(pack);
  const std::vector<Picture> letters = Pictures(*pack, "letters");
  const std::vector<Picture> backgrounds = Pictures(*pack, "bg");
  ASSERT_EQ(letters.size(), 26u);
  ASSERT_FALSE(backgrounds.empty());
  std::set<uint32_t> letterColours;
  for (const Picture& letter : letters) {
    EXPECT_GE(RegionParts(letter.drawing), 2) << letter.name;
    letterColours.merge(RegionColours(letter.drawing));
  }
  for (const Picture& background : backgrounds) {
    std::set<uint32_t> together = RegionColours(background.drawing);
    EXPECT_GE(together.size(), 3u) << background.name;
    for (const uint32_t colour : letterColours) {
      EXPECT_TRUE(together.insert(colour).second) << background.name << fmt::format(" uses #{:06x}", colour);
    }
    EXPECT_EQ(BlendThatIsARegion(together), "") << background.name;
  }
}

class ColoringPackPictures : public PointerTest {};

TEST_F(ColoringPackPictures, EveryLetterOnEveryBackgroundGivesEachRegionPartAPainter) {
  const auto pack = ColoringPack();
  ASSERT_TRUE(pack);
  Object& canvas = Show(
      "<object name='Root' anchor='fill'><LetterColoring/><SvgHandler/><DragInputController/>"
      "<object name='SafeArea' anchor='fill'/></object>");
  Object& safeArea = canvas.At("Root/SafeArea");
  SvgHandler& handler = *canvas.Get<SvgHandler>("Root");
  const std::vector<Picture> letters = Pictures(*pack, "letters");
  const std::vector<Picture> backgrounds = Pictures(*pack, "bg");
  for (size_t k = 0; k < letters.size() && !backgrounds.empty(); ++k) {
    const Picture& background = backgrounds[k % backgrounds.size()];
    const Picture& letter = letters[k];
    handler.LoadSVG(background.name, pack.get());
    handler.LoadLetterSVG(letter.name, pack.get());
    EXPECT_EQ(safeArea.GetAllInChildren<IndividualColorPainter>().size(),
              static_cast<size_t>(RegionParts(background.drawing) + RegionParts(letter.drawing)))
        << letter.name << " on " << background.name;
    EXPECT_EQ(
        canvas.Get<LetterColoring>("Root")->CurrentUniqueColorIndex(),
        static_cast<int>(RegionColours(background.drawing).size() + RegionColours(letter.drawing).size()));
    safeArea.DestroyChildren();
    Step();
  }
}

}  // namespace
}  // namespace tovin
