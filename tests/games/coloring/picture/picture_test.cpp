// The coloring picture in a bare scene: a background and a letter loaded from a small pack, painted by a
// finger.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "games/coloring/picture/coloring_link.h"
#include "games/coloring/picture/drag_input_controller.h"
#include "games/coloring/picture/individual_color_painter.h"
#include "games/coloring/picture/letter_coloring.h"
#include "games/coloring/picture/svg_handler.h"
#include "home/flow/close_handle.h"
#include "support/pointer_test.h"

namespace tovin {
namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{230, 40, 60, 255};
constexpr Rgba kBlue{40, 90, 220, 255};
constexpr Rgba kGreen{50, 180, 80, 255};
constexpr Rgba kPaint{250, 170, 20, 255};

// 200 by 100 units, standing at (-100, 0): red on the left, blue at the top right and red again under
// it, with a black line between the halves. A red dot far from the rest shares the left's region.
constexpr const char* kBackground = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
  <g id="left"><rect id="west" width="100" height="100" fill="#e6283c"/></g>
  <g id="right">
    <rect id="north" x="100" width="100" height="50" fill="#285adc"/>
    <rect id="south" x="100" y="50" width="100" height="50" fill="#e6283c"/>
  </g>
  <g id="edges"><rect x="98" width="4" height="100" fill="#000"/></g>
</svg>)";

constexpr const char* kBackgroundTemplate =
    R"(<object name="BG" size="200,100"><FadeGroup/><Image colour="clear"/>
  <object name="left" anchor="fill"><object name="PropChild" anchor="fill"><object name="SubProp_0"/></object></object>
  <object name="right" anchor="fill"><object name="PropChild" anchor="fill">
    <object name="SubProp_0"/><object name="SubProp_1"/></object></object>
  <object name="edges" anchor="fill"><object name="PropChild" anchor="fill"><object name="SubProp_0"/></object></object>
</object>)";

// A green square with a black frame, 40 units across, standing 60 units right of the background's centre.
constexpr const char* kLetter = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
  <g><rect id="square" x="5" y="5" width="30" height="30" fill="#32b450"/></g>
  <g><rect id="frame" x="5" y="5" width="30" height="30" fill="none" stroke="#000" stroke-width="4"/></g>
</svg>)";

constexpr const char* kLetterTemplate = R"(<object name="L" size="40,40"><FadeGroup/>
  <object name="Letter" at="60,0" size="40,40">
    <object name="Prop_0" anchor="fill"><object name="PropChild" anchor="fill"><object name="SubProp_0"/></object></object>
    <object name="Prop_1" anchor="fill"><object name="PropChild" anchor="fill"><object name="SubProp_0"/></object></object>
  </object>
</object>)";

// The screen's side of the picture, noting what it is told.
class Screen : public Component, public ColoringScreenLink {
 public:
  void OnStrokeStarted() override { notes.push_back("started"); }
  void OnStrokeEnded() override { notes.push_back("ended"); }
  Texture FindTexture(const std::string& name, const std::string&) override {
    return name == "stripes" ? tile : Texture();
  }

  std::vector<std::string> notes;
  Texture tile;
};

class ColoringPicture : public PointerTest {
 protected:
  void Load() {
    library.files["templates/pictures/bg.xml"] = kBackgroundTemplate;
    library.files["art/bg/bg.svg"] = kBackground;
    library.files["templates/pictures/l.xml"] = kLetterTemplate;
    library.files["art/letters/l.svg"] = kLetter;
    Object& canvas = Show(
        "<object name='Root' anchor='fill'><LetterColoring/><SvgHandler/><DragInputController/>"
        "<object name='SafeArea' anchor='fill'/></object>");
    root = &canvas.At("Root");
    screen = &root->Add<Screen>();
    handler().LoadSVG("BG", &library);
    handler().LoadLetterSVG("L", &library);
    input().AllowPainting(true);
    LetterColoring::brushType = kSolidBrush;
    LetterColoring::brushColor = kPaint;
  }

  SvgHandler& handler() const { return *root->Get<SvgHandler>(); }
  LetterColoring& coloring() const { return *root->Get<LetterColoring>(); }
  DragInputController& input() const { return *root->Get<DragInputController>(); }
  Object& Part(const std::string& path) const { return root->At("SafeArea/" + path); }
  Ref<IndividualColorPainter> Painter(const std::string& path) const {
    return Part(path).Get<IndividualColorPainter>();
  }

  // The part's raster under a point given as PointerTest gives them.
  Rgba TexelUnder(const std::string& path, Vec2 point) const {
    const Object& part = Part(path);
    const Vec2 local = part.ToLocal(MainCamera().ScreenToWorld(OnScreen(point)));
    const Vec2 texel = (local + part.Size() / 2) * handler().TexelsPerUnit();
    return Raster(path).At(static_cast<int>(texel.x), static_cast<int>(texel.y));
  }

  // A region's raster as painted, or an artwork's as shown.
  const Bitmap& Raster(const std::string& path) const {
    if (const Ref<IndividualColorPainter> painter = Painter(path)) return painter->MyTexture().Pixels();
    return Part(path).Get<Image>()->sprite.Pixels().Pixels();
  }

  int PaintedTexels(const std::string& path) const {
    int painted = 0;
    for (const Rgba& texel : Raster(path).Pixels()) painted += texel == kPaint;
    return painted;
  }

  Object* root = nullptr;
  Screen* screen = nullptr;
};

constexpr const char* kWest = "BG/left/PropChild/SubProp_0";
constexpr const char* kNorth = "BG/right/PropChild/SubProp_0";
constexpr const char* kSouth = "BG/right/PropChild/SubProp_1";
constexpr const char* kEdge = "BG/edges/PropChild/SubProp_0";
constexpr const char* kSquare = "L/Letter/Prop_0/PropChild/SubProp_0";
constexpr const char* kFrame = "L/Letter/Prop_1/PropChild/SubProp_0";

TEST_F(ColoringPicture, RegionsAreNumberedByColourBackgroundFirst) {
  Load();
  EXPECT_EQ(Painter(kWest)->MyUniqueID(), 1);
  EXPECT_EQ(Painter(kNorth)->MyUniqueID(), 2);
  EXPECT_EQ(Painter(kSouth)->MyUniqueID(), 1);  // The same red: one region.
  EXPECT_EQ(Painter(kSquare)->MyUniqueID(), 3);
  EXPECT_EQ(coloring().CurrentUniqueColorIndex(), 3);
  // Black parts are artwork: shown in their own colours, with no painter.
  EXPECT_FALSE(Painter(kEdge));
  EXPECT_FALSE(Painter(kFrame));
  EXPECT_EQ(TexelUnder(kEdge, {-100, 10}), (Rgba{0, 0, 0, 255}));
  // Regions show white until painted, each over its own part of the picture.
  EXPECT_EQ(TexelUnder(kWest, {-150, 20}), kWhite);
  EXPECT_EQ(Part(kNorth).Size(), Vec2(104, 54));  // With a margin for soft edges.
  const Vec2 northCentre = MainCamera().ScreenToWorld(OnScreen({-50, 25}));
  EXPECT_LT(Distance(Part(kNorth).WorldPosition(), northCentre), 1e-3f);

  // The map holds the drawing's own colours, the letter pasted at its place, and nothing else.
  const Bitmap& map = coloring().MainTexture().Pixels();
  EXPECT_EQ(map.Width(), 200);
  EXPECT_EQ(map.At(20, 50), kRed);
  EXPECT_EQ(map.At(140, 80), kBlue);
  EXPECT_EQ(map.At(160, 50), kGreen);  // The letter's centre, 60 right of the map's.
  EXPECT_EQ(coloring().GetUniqueColorIndex(map.At(160, 50)), 3);
  EXPECT_EQ(coloring().GetUniqueColorIndex(map.At(100, 50)), -1);
}

TEST_F(ColoringPicture, AStrokeKeepsToTheFirstRegionItMeets) {
  Load();
  // From the black line, onto the north (blue) and then down across the south (red).
  Down({-100, 25});
  for (float x = -95; x <= -40; x += 5) MoveTo({x, 25});
  for (float y = 25; y >= -30; y -= 5) MoveTo({-40, y});
  Up({-40, -30});
  Step();
  EXPECT_EQ(TexelUnder(kNorth, {-60, 25}), kPaint);
  EXPECT_EQ(TexelUnder(kNorth, {-40, 5}), kPaint);    // The disc reaches the edge of its own part...
  EXPECT_EQ(TexelUnder(kSouth, {-40, -20}), kWhite);  // ...and no further.
  EXPECT_EQ(PaintedTexels(kSouth), 0);
  EXPECT_EQ(PaintedTexels(kWest), 0);
  EXPECT_EQ(screen->notes, (std::vector<std::string>{"started", "ended"}));
  EXPECT_EQ(coloring().currentColorIndex, -1);
}

TEST_F(ColoringPicture, PartsOfOneColourArePaintedTogether) {
  Load();
  // Across the west and on over the black line into the south: both red, both painted.
  Down({-130, -30});
  for (float x = -125; x <= -60; x += 5) MoveTo({x, -30});
  Up({-60, -30});
  Step();
  EXPECT_EQ(TexelUnder(kWest, {-130, -30}), kPaint);
  EXPECT_EQ(TexelUnder(kSouth, {-70, -30}), kPaint);
  EXPECT_EQ(PaintedTexels(kNorth), 0);
}

TEST_F(ColoringPicture, ALetterRegionTakesPaintOnlyInsideItsFrame) {
  Load();
  Slide({-40, 0}, {-40, 30});
  Up({-40, 30});
  Step();
  EXPECT_EQ(TexelUnder(kSquare, {-40, 5}), kPaint);
  EXPECT_EQ(PaintedTexels(kNorth), 0);  // The blue under the letter's top is another region.
  EXPECT_EQ(TexelUnder(kFrame, {-40, 15}), (Rgba{0, 0, 0, 255}));
}

TEST_F(ColoringPicture, ASlowDragPaintsAllTheWay) {
  Load();
  // 4 pixels a frame: never more than the gap that is filled in, but it adds up.
  Down({-190, 0});
  for (float x = -186; x <= -110; x += 4) MoveTo({x, 0});
  Up({-110, 0});
  Step();
  for (float x = -190; x <= -110; x += 10) EXPECT_EQ(TexelUnder(kWest, {x, 0}), kPaint) << x;
}

TEST_F(ColoringPicture, APressBesideThePictureStartsNoStrokeUntilItComesOn) {
  Load();
  Down({-300, 0});
  MoveTo({-260, 0});
  EXPECT_TRUE(screen->notes.empty());
  EXPECT_FALSE(input().IsPressed());
  // It comes in over the west, from where it left the last point.
  MoveTo({-180, 0});
  MoveTo({-170, 0});
  Up({-170, 0});
  Step();
  EXPECT_EQ(screen->notes, (std::vector<std::string>{"started", "ended"}));
  EXPECT_EQ(TexelUnder(kWest, {-180, 0}), kPaint);
  EXPECT_EQ(TexelUnder(kWest, {-199, 0}), kWhite);
}

TEST_F(ColoringPicture, PaintingWaitsWhileItIsNotAllowedOrTheCloseHandleIsHeld) {
  Load();
  input().AllowPainting(false);
  Slide({-150, 0}, {-130, 0});
  Up({-130, 0});
  EXPECT_EQ(PaintedTexels(kWest), 0);
  input().AllowPainting(true);
  CloseHandle::PlayAllowed()(false);
  Slide({-150, 0}, {-130, 0});
  EXPECT_EQ(PaintedTexels(kWest), 0);
  CloseHandle::PlayAllowed()(true);
  MoveTo({-120, 0});
  Up({-120, 0});
  Step();
  EXPECT_GT(PaintedTexels(kWest), 0);
}

TEST_F(ColoringPicture, AStrokeHeldAsTheScreenClosesEndsItsSound) {
  Load();
  Slide({-150, 0}, {-130, 0});
  root->SetActive(false);
  EXPECT_EQ(screen->notes.back(), "ended");
}

TEST_F(ColoringPicture, TheTextureBrushPaintsItsTileAndAMissingTileKeepsTheBrush) {
  Load();
  Bitmap stripes(Brush::kTileSize, Brush::kTileSize, kPaint);
  for (int x = 0; x < Brush::kTileSize; x += 2) {
    for (int y = 0; y < Brush::kTileSize; ++y) stripes.At(x, y) = kGreen;
  }
  screen->tile = Texture(stripes);
  coloring().SetBrushType(kTextureBrush);
  coloring().SetTexture("stripes", "CrayonColorMode");
  coloring().SetTexture("none such", "CrayonColorMode");
  EXPECT_EQ(LetterColoring::colorArray, stripes.Pixels());
  Down({-150, 0});
  Up({-150, 0});
  Step();
  EXPECT_GT(PaintedTexels(kWest), 100);
  EXPECT_EQ(Raster(kWest).At(50, 50), kGreen);
  EXPECT_EQ(Raster(kWest).At(51, 50), kPaint);
}

TEST_F(ColoringPicture, RastersAreMadeAtTheSizeShown) {
  MainCamera().SetDisplaySize({2340, 1080});
  Load();
  const float texelsPerUnit = 1080.f / 640;
  EXPECT_NEAR(handler().TexelsPerUnit(), texelsPerUnit, 1e-4);
  EXPECT_EQ(coloring().MainTexture().Size(),
            Vec2(std::round(200 * texelsPerUnit), std::round(100 * texelsPerUnit)));
  EXPECT_EQ(Part(kWest).Size(), Vec2(104, 104));  // The same place on the canvas, in finer texels.
  Down({-150, 0});
  Up({-150, 0});
  Step();
  // The disc is 15 units round whatever the display.
  EXPECT_EQ(TexelUnder(kWest, {-150, 14}), kPaint);
  EXPECT_EQ(TexelUnder(kWest, {-150, 17}), kWhite);
}

TEST_F(ColoringPicture, AfterAResizeTheBrushStillLandsUnderTheFinger) {
  Load();
  MainCamera().SetDisplaySize({2340, 1080});
  Step();
  Down({-150, 0});
  Up({-150, 0});
  Step();
  EXPECT_EQ(TexelUnder(kWest, {-150, 14}), kPaint);
  EXPECT_EQ(TexelUnder(kWest, {-150, 17}), kWhite);
  EXPECT_EQ(PaintedTexels(kSouth), 0);
}

TEST_F(ColoringPicture, ALargePartIsShownInTilesThatFollowItsPaint) {
  MainCamera().SetDisplaySize({2340, 1080});
  Load();
  // 176 texels square: a tile of 128 and one of 48 each way.
  Object& west = Part(kWest);
  ASSERT_EQ(west.ChildCount(), 4);
  Slide({-150, 10}, {-110, -20});
  Up({-110, -20});
  Step();
  const Bitmap& raster = Raster(kWest);
  for (const Ref<Object>& tile : west.Children()) {
    const Bitmap& shown = tile->Get<Image>()->sprite.Pixels().Pixels();
    const Rect place = tile->WorldBounds();
    const Vec2 corner = (west.ToLocal(place.min) + west.Size() / 2) * handler().TexelsPerUnit();
    EXPECT_EQ(shown,
              raster.Cropped(std::lround(corner.x), std::lround(corner.y), shown.Width(), shown.Height()))
        << tile->Path();
  }
}

TEST_F(ColoringPicture, WhatThePackLacksIsLeftOut) {
  Load();
  // No template: an empty stand-in of its name, so that the screen need not wait for it; the map is empty.
  handler().LoadSVG("Nowhere", &library);
  ASSERT_TRUE(root->Find("SafeArea/Nowhere"));
  EXPECT_EQ(root->Find("SafeArea/Nowhere")->ChildCount(), 0);
  EXPECT_EQ(coloring().CurrentUniqueColorIndex(), 0);
  library.files["templates/pictures/m.xml"] = R"(<object name="M"><object name="Letter" size="40,40">
    <object name="Prop_0" anchor="fill"><object name="PropChild" anchor="fill"/></object></object></object>)";
  handler().LoadLetterSVG("M", &library);  // No drawing: the template stays, bare.
  EXPECT_TRUE(root->Find("SafeArea/M"));
  library.files["art/letters/m.svg"] = kLetter;
  handler().LoadLetterSVG("M", &library);  // No part objects: the parts are left out.
  EXPECT_EQ(coloring().CurrentUniqueColorIndex(), 0);
}

}  // namespace
}  // namespace tovin
