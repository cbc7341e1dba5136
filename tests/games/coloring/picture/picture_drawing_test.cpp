#include "games/coloring/picture/picture_drawing.h"

#include <gtest/gtest.h>

namespace tovin {
namespace {

constexpr Rgba kRed{230, 25, 75, 255};
constexpr Rgba kBlue{67, 99, 216, 255};

std::optional<Rgba> RegionOf(const PictureDrawing& drawing, size_t group, size_t part) {
  return drawing.groups.at(group).parts.at(part).regionColour;
}

TEST(PictureDrawing, CountsGroupsAndPartsAsTheyAreDrawn) {
  const auto drawing =
      ReadPictureDrawing(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
    <defs><path id="leaf" d="M0 0 H5 V5 Z"/></defs>
    <title>garden</title>
    <g id="sky"><rect width="10" height="10" fill="#e6194b"/></g>
    <g><desc>no id</desc><circle id="sun" r="2" fill="#4363d8"/><use href="#leaf" fill="#e6194b"/></g>
  </svg>)svg");
  ASSERT_TRUE(drawing);
  ASSERT_EQ(drawing->groups.size(), 2u);
  EXPECT_EQ(drawing->groups[0].id, "sky");
  EXPECT_EQ(drawing->groups[1].id, "");
  ASSERT_EQ(drawing->groups[1].parts.size(), 2u);
  EXPECT_EQ(drawing->groups[1].parts[0].id, "sun");
  // A part without an id is given one that the drawing does not use, and keeps it in the text.
  const std::string given = drawing->groups[0].parts[0].id;
  EXPECT_FALSE(given.empty());
  EXPECT_NE(drawing->text.find("id=\"" + given + "\""), std::string::npos);
  EXPECT_NE(given, drawing->groups[1].parts[1].id);
  // A <use> takes the fill it is given.
  EXPECT_EQ(RegionOf(*drawing, 1, 0), kBlue);
  EXPECT_EQ(RegionOf(*drawing, 1, 1), kRed);
}

TEST(PictureDrawing, OnlyTheFirstShapesFillMakesAPartARegion) {
  const auto drawing =
      ReadPictureDrawing(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
    <g id="fish">
      <g id="body" style="fill:#e6194b"><path d="M0 0 H9 V5 Z"/><circle r="1" fill="#000"/></g>
      <g id="eye"><circle r="1" fill="#000000" fill-opacity="0.5"/><circle r="3" fill="#4363d8"/></g>
      <path id="edge" d="M0 0 H9" fill="none" stroke="#000"/>
      <path id="fin" d="M0 0 H9 V5 Z"/>
      <path id="shade" d="M0 0 H9 V5 Z" fill="url(#gradient)"/>
    </g>
  </svg>)svg");
  ASSERT_TRUE(drawing);
  EXPECT_EQ(RegionOf(*drawing, 0, 0), kRed);  // Inherited from its group's style.
  // Black is artwork whatever its opacity and whatever colours follow it; so is what has no fill, the
  // default black fill, and a paint that is not a plain colour.
  for (size_t part = 1; part < 5; ++part) EXPECT_FALSE(RegionOf(*drawing, 0, part)) << part;

  // Whitened, the region's first shape is white and opaque; its black detail and the artwork are not.
  const auto whitened = ReadPictureDrawing(drawing->whitened);
  ASSERT_TRUE(whitened);
  EXPECT_EQ(RegionOf(*whitened, 0, 0), (Rgba{255, 255, 255, 255}));
  EXPECT_NE(drawing->whitened.find("<circle r=\"1\" fill=\"#000\""), std::string::npos);
  EXPECT_NE(drawing->whitened.find("fill=\"#000000\" fill-opacity=\"0.5\""), std::string::npos);
}

TEST(PictureDrawing, ReadsPlainPaints) {
  const std::pair<const char*, std::optional<Rgba>> cases[] = {
      {"#e6194b", kRed},
      {" #E6194B ", kRed},
      {"#f0a", Rgba{255, 0, 170, 255}},
      {"black", Rgba{0, 0, 0, 255}},
      {"white", Rgba{255, 255, 255, 255}},
      {"none", std::nullopt},
      {"url(#g)", std::nullopt},
      {"#12345", std::nullopt},
      {"#zz0000", std::nullopt},
  };
  for (const auto& [paint, expected] : cases) EXPECT_EQ(ParseSvgPaint(paint), expected) << paint;
}

TEST(PictureDrawing, RejectsWhatIsNotXml) { EXPECT_FALSE(ReadPictureDrawing("<svg><g></svg>")); }

}  // namespace
}  // namespace tovin
