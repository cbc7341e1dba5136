// The coloring pack's backgrounds, as the build made them, against the letters that stand on them.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/assets/zip_library.h"
#include "engine/render/svg.h"
#include "games/coloring/picture/picture_drawing.h"

namespace tovin {
namespace {

using Path = std::filesystem::path;
using Colour = std::tuple<int, int, int>;

Path BuildFolder() { return canonical(Path("/proc/self/exe")).parent_path().parent_path(); }

std::set<Colour> RegionColours(const PictureDrawing& drawing) {
  std::set<Colour> colours;
  for (const PictureGroup& group : drawing.groups) {
    for (const PicturePart& part : group.parts) {
      if (part.regionColour)
        colours.insert({part.regionColour->r, part.regionColour->g, part.regionColour->b});
    }
  }
  return colours;
}

// The colour that an edge with black shows, at each coverage the region map can hold.
std::set<Colour> BlendsWithBlack(const Colour& colour) {
  std::set<Colour> blends;
  const auto [r, g, b] = colour;
  for (int coverage = 1; coverage < 255; ++coverage) {
    const auto mix = [coverage](int channel) { return (channel * coverage + 127) / 255; };
    blends.insert({mix(r), mix(g), mix(b)});
  }
  return blends;
}

// A region colour that a letter shares, or that an edge of another region turns into, would paint the wrong
// region.
TEST(ColoringBackgrounds, FitThePageAndKeepTheirRegionsApartFromEachOtherAndTheLetters) {
  const auto pack = ZipLibrary::Open(BuildFolder() / "packs/mode_lettercoloring.zip");
  ASSERT_TRUE(pack);
  std::set<Colour> letters;
  for (const std::string& path : pack->Matching("art/letters/", ".svg")) {
    const std::optional<PictureDrawing> drawing = ReadPictureDrawing(*pack->Read(path));
    ASSERT_TRUE(drawing) << path;
    letters.merge(RegionColours(*drawing));
  }
  const std::vector<std::string> backgrounds = pack->Matching("art/bg/", ".svg");
  EXPECT_GE(backgrounds.size(), 4u);
  for (const std::string& path : backgrounds) {
    SCOPED_TRACE(path);
    const std::string text = *pack->Read(path);
    const std::shared_ptr<Svg> svg = Svg::Parse(text, path);
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->Size(), (Vec2{880, 610}));
    const std::optional<PictureDrawing> drawing = ReadPictureDrawing(text);
    ASSERT_TRUE(drawing);
    const std::set<Colour> own = RegionColours(*drawing);
    EXPECT_GE(own.size(), 5u);
    std::set<Colour> all = letters;
    for (const Colour& colour : own) EXPECT_TRUE(all.insert(colour).second) << "a letter has this colour too";
    for (const Colour& colour : all) {
      for (const Colour& blend : BlendsWithBlack(colour)) {
        EXPECT_TRUE(blend == colour || !all.contains(blend)) << "an edge turns into another region";
      }
    }
  }
}

}  // namespace
}  // namespace tovin
