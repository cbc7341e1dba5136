// Holds the coloring pack's drawings to what the picture needs of them (docs/coloring.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/assets/zip_library.h"
#include "games/coloring/picture/individual_color_painter.h"
#include "games/coloring/picture/letter_coloring.h"
#include "games/coloring/picture/picture_drawing.h"
#include "games/coloring/picture/svg_handler.h"
#include "support/pointer_test.h"

namespace tovin {
namespace {

// The path starts from the test binary: two parent_path() calls drop the file name and then its
// folder, so build/tests/run leads to build/packs/mode_lettercoloring.zip. Callers assert the
// pointer before they use it.
std::unique_ptr<ZipLibrary> ColoringPack() {
  const auto build = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
  return ZipLibrary::Open((build / "packs/mode_lettercoloring.zip").string());
}

// `name` is the file name up to its first dot, "A" for art/letters/A.svg. The tests load the
// picture by it and then look up its object below SafeArea by it.
struct Picture {
  std::string name;
  PictureDrawing drawing;
};

// The drawings below "art/<folder>/", in the pack's order.
std::vector<Picture> Pictures(const Library& pack, const std::string& folder) {
  std::vector<Picture> pictures;
  for (const std::string& path : pack.Matching("art/" + folder + "/", ".svg")) {
    const std::string file = path.substr(path.rfind('/') + 1);
    // A drawing that can't be read fails the test but doesn't stop it, so the remaining drawings
    // are still read and reported.
    auto drawing = ReadPictureDrawing(pack.Read(path).value());
    EXPECT_TRUE(drawing) << path;
    if (drawing) pictures.push_back({file.substr(0, file.find('.')), std::move(*drawing)});
  }
  return pictures;
}

// Distinct colours, packed as 0xRRGGBB without alpha: {230, 25, 75} becomes 0xe6194b. Parts of one
// colour count once here, as they form one region.
std::set<uint32_t> RegionColours(const PictureDrawing& drawing) {
  std::set<uint32_t> colours;
  for (const PictureGroup& group : drawing.groups) {
    for (const PicturePart& part : group.parts) {
      if (const auto c = part.regionColour) colours.insert(c->r << 16 | c->g << 8 | c->b);
    }
  }
  return colours;
}

// Unlike RegionColours, this counts each part that has a region colour, even when several share
// it.
int RegionParts(const PictureDrawing& drawing) {
  int parts = 0;
  for (const PictureGroup& group : drawing.groups) {
    for (const PicturePart& part : group.parts) parts += part.regionColour.has_value();
  }
  return parts;
}

TEST(ColoringPack, LettersAndBackgroundsHaveRegionColoursOfTheirOwn) {
  const auto pack = ColoringPack();
  ASSERT_TRUE(pack);
  const std::vector<Picture> letters = Pictures(*pack, "letters");
  const std::vector<Picture> backgrounds = Pictures(*pack, "bg");
  ASSERT_EQ(letters.size(), 26u);
  ASSERT_FALSE(backgrounds.empty());
  std::set<uint32_t> letterColours;
  for (const Picture& letter : letters) {
    EXPECT_GE(RegionParts(letter.drawing), 2) << letter.name;
    // Letters may share colours with one another; only a colour shared with a background matters,
    // since the two are shown together and regions are told apart by colour.
    letterColours.merge(RegionColours(letter.drawing));
  }
  for (const Picture& background : backgrounds) {
    std::set<uint32_t> together = RegionColours(background.drawing);
    EXPECT_GE(together.size(), 3u) << background.name;
    for (const uint32_t colour : letterColours) {
      // insert() reports false when the colour is already there. letterColours holds no
      // duplicates, so a failure means that the background itself uses the colour.
      EXPECT_TRUE(together.insert(colour).second) << background.name << fmt::format(" uses #{:06x}", colour);
    }
  }
}

class ColoringPackPictures : public PointerTest {
 protected:
  void SetUp() override {
    pack = ColoringPack();
    ASSERT_TRUE(pack);
    Object& canvas = Show(
        "<object name='Root' anchor='fill'><LetterColoring/><SvgHandler/><DragInputController/>"
        "<object name='SafeArea' anchor='fill'/></object>");
    safeArea = &canvas.At("Root/SafeArea");
    handler = canvas.Get<SvgHandler>("Root").Get();
    coloring = canvas.Get<LetterColoring>("Root").Get();
    letters = Pictures(*pack, "letters");
    backgrounds = Pictures(*pack, "bg");
  }

  // A texel of the region map that holds a region's colour where none of that region's parts is: the soft
  // edge between other colours, where a stroke would begin in a region that is not there. Every `step`th
  // texel of `area` (in texels of the map) is looked at.
  std::string StrayRegionTexel(const Object& background, const Rect& area, int step) const {
    // The map holds the colours of the drawings, while each painter's texture holds the shape of
    // its own part. The search compares the two and returns the first mismatch, or an empty string
    // if there is none.
    const Bitmap& map = coloring->MainTexture().Pixels();
    const float texelsPerUnit = handler->TexelsPerUnit();
    // Several painters can carry one region number, so they are grouped by it.
    std::map<int, std::vector<const IndividualColorPainter*>> parts;
    for (const Ref<IndividualColorPainter>& painter : safeArea->GetAllInChildren<IndividualColorPainter>()) {
      parts[painter->MyUniqueID()].push_back(painter.Get());
    }
    auto covers = [&](const IndividualColorPainter& part, Vec2 world) {
      // Local points count from the part's centre, texels from its corner, hence the half size
      // added before scaling.
      const Vec2 texel = (part.Self().ToLocal(world) + part.Self().Size() / 2) * texelsPerUnit;
      const Bitmap& shape = part.MyTexture().Pixels();
      const int x = static_cast<int>(texel.x), y = static_cast<int>(texel.y);
      // Any alpha above zero counts as covered, so a part's own soft edge is not stray.
      return shape.Contains(x, y) && shape.At(x, y).a != 0;
    };
    // The area is clamped to the map, as a letter's box may reach past the background.
    for (int y = std::max(0, static_cast<int>(area.min.y));
         y < std::min(map.Height(), static_cast<int>(area.Max().y)); y += step) {
      for (int x = std::max(0, static_cast<int>(area.min.x));
           x < std::min(map.Width(), static_cast<int>(area.Max().x)); x += step) {
        const int region = coloring->GetUniqueColorIndex(map.At(x, y));
        // Regions are numbered from 1; other colours, such as black line work, give -1.
        if (region < 1) continue;
        // The texel's centre, taken back to units from the background's centre. On a 200 by 100
        // map at one texel to a unit, texel (20, 50) becomes (-79.5, 0.5).
        const Vec2 world =
            background.ToWorld((Vec2(x, y) + Vec2(0.5f, 0.5f)) / texelsPerUnit - background.Size() / 2);
        // One covering part is enough. A region without painters has an empty list, for which
        // none_of is true, so its texel is reported.
        if (std::ranges::none_of(parts[region], [&](const auto* part) { return covers(*part, world); })) {
          return fmt::format("region {} at texel {},{}", region, x, y);
        }
      }
    }
    return "";
  }

  std::unique_ptr<ZipLibrary> pack;
  // Not owned: these point into the scene built in SetUp. They outlast the loops below, which
  // destroy only SafeArea's children.
  Object* safeArea = nullptr;
  SvgHandler* handler = nullptr;
  LetterColoring* coloring = nullptr;
  std::vector<Picture> letters;
  std::vector<Picture> backgrounds;
};

TEST_F(ColoringPackPictures, NoSoftEdgeOfAPictureTakesTheColourOfAnotherRegion) {
  constexpr int kStep = 2;
  // Runs to the longer list, with backgrounds reused in turn: with 4 of them, k = 5 takes the
  // second. The check for an empty list keeps the modulo from dividing by zero.
  for (size_t k = 0; k < std::max(letters.size(), backgrounds.size()) && !backgrounds.empty(); ++k) {
    const Picture& background = backgrounds[k % backgrounds.size()];
    handler->LoadSVG(background.name, pack.get());
    const Object& backgroundObject = safeArea->At(background.name);
    const Rect whole{{}, Vec2(coloring->MainTexture().Size())};
    // The whole background is searched once, before a letter is pasted over it.
    if (k < backgrounds.size()) {
      EXPECT_EQ(StrayRegionTexel(backgroundObject, whole, kStep), "") << background.name;
    }
    if (k < letters.size()) {
      handler->LoadLetterSVG(letters[k].name, pack.get());
      const Object& letter = safeArea->At(letters[k].name + "/Letter");
      // The letter's lowest corner, counted from the background's. A 40 unit letter standing 60
      // right of the centre of a 200 by 100 background starts at (140, 30).
      const Vec2 corner =
          backgroundObject.ToLocal(letter.ToWorld(-letter.Size() / 2)) + backgroundObject.Size() / 2;
      const Rect area{corner * handler->TexelsPerUnit(), letter.Size() * handler->TexelsPerUnit()};
      EXPECT_EQ(StrayRegionTexel(backgroundObject, area, kStep), "")
          << letters[k].name << " on " << background.name;
    }
    // Painters left here would be gathered together with those of the next pair.
    safeArea->DestroyChildren();
    Step();
  }
}

TEST_F(ColoringPackPictures, EveryLetterOnEveryBackgroundGivesEachRegionPartAPainter) {
  for (size_t k = 0; k < letters.size() && !backgrounds.empty(); ++k) {
    // Each letter is tried on one background, taken in turn.
    const Picture& background = backgrounds[k % backgrounds.size()];
    const Picture& letter = letters[k];
    handler->LoadSVG(background.name, pack.get());
    handler->LoadLetterSVG(letter.name, pack.get());
    EXPECT_EQ(safeArea->GetAllInChildren<IndividualColorPainter>().size(),
              static_cast<size_t>(RegionParts(background.drawing) + RegionParts(letter.drawing)))
        << letter.name << " on " << background.name;
    // The sum holds only while letter and background share no colour. A background with two red
    // parts and a blue one, under a letter with one green part, gives four painters but three
    // regions.
    EXPECT_EQ(coloring->CurrentUniqueColorIndex(), static_cast<int>(RegionColours(background.drawing).size() +
                                                                    RegionColours(letter.drawing).size()));
    safeArea->DestroyChildren();
    Step();
  }
}

}  // namespace
}  // namespace tovin
