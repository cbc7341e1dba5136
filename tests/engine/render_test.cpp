#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/render/backend/draw_pass.h"
#include "engine/render/backend/raster_cache.h"
#include "engine/render/backend/sprite_data.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_list.h"
#include "engine/render/fade_group.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/svg.h"
#include "engine/render/texture.h"
#include "engine/text/text.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

std::string SvgOf(const std::string& attributes, const std::string& content) {
  return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + content + "</svg>";
}

std::string Hex(Rgba pixel) { return fmt::format("{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b); }

// A black display of 100 by 100 pixels, one to a canvas unit.
class RenderTest : public SceneTest {
 protected:
  RenderTest() {
    MainCamera().SetDisplaySize({100, 100});
    MainCamera().clearColour = palette::kBlack;
    // Red and green above, blue and white below.
    library.files["art/set/quarters.svg"] =
        SvgOf("viewBox='0 0 20 20'",
              "<path d='M0 0h10v10H0z' fill='red'/><path d='M10 0h10v10H10z' fill='lime'/>"
              "<path d='M0 10h10v10H0z' fill='blue'/><path d='M10 10h10v10H10z' fill='white'/>");
    library.files["art/disc.svg"] =
        SvgOf("viewBox='0 0 20 20'", "<circle cx='10' cy='10' r='10' fill='white'/>");
    library.files["art/frame.svg"] =
        SvgOf("viewBox='0 0 30 30' data-border='10'",
              "<path d='M0 0h30v30H0z' fill='red'/><path d='M10 10h10v10H10z' fill='blue'/>");
    // A blue middle, with room round it for filtering, and a copy with a white dot in it.
    const std::string panel = "<path d='M0 0h30v30H0z' fill='red'/><path d='M5 5h20v20H5z' fill='blue'/>";
    library.files["art/panel.svg"] = SvgOf("viewBox='0 0 30 30' data-border='10'", panel);
    library.files["art/dotted.svg"] =
        SvgOf("viewBox='0 0 30 30' data-border='10'", panel + "<path d='M14 14h2v2h-2z' fill='white'/>");
  }

  Object& Show(const std::string& content) {
    return Build("<object name='Canvas'><Canvas/><CanvasScaler referenceSize='100'/>" + content +
                 "</object>");
  }

  static std::string HitsAt(Vec2 screenPoint) {
    std::string names;
    for (const Graphic* hit : HitTest(screenPoint)) names += hit->Self().name;
    return names;
  }
};

TEST_F(RenderTest, DrawsEachLook) {
  struct Probe {
    int x, y;
    const char* colour;
  };
  const std::pair<const char*, std::vector<Probe>> cases[] = {
      {"<object><Image sprite='set/quarters'/></object>",
       {{0, 99, "FF0000"}, {99, 99, "00FF00"}, {0, 0, "0000FF"}, {99, 0, "FFFFFF"}}},
      {"<object scale='-1,1'><Image sprite='set/quarters' colour='#FF0000'/></object>",
       {{90, 90, "FF0000"}, {10, 90, "000000"}}},
      {"<object size='100,40'><Image sprite='set/quarters' mode='fit'/></object>",
       {{32, 60, "FF0000"}, {28, 60, "000000"}}},
      {"<object size='100,40' pivot='top'><Image sprite='set/quarters' mode='cover'/></object>",
       {{2, 12, "FF0000"}, {2, 52, "000000"}}},
      {"<object><Image sprite='set/quarters' mode='tiled'/></object>",
       {{45, 45, "0000FF"}, {55, 55, "00FF00"}}},
      {"<object><Image sprite='set/quarters' uvOffset='-0.5,0'/></object>",
       {{25, 75, "00FF00"}, {75, 75, "FF0000"}}},
      {"<object><Image sprite='set/quarters' nativeSize='true'/></object>",
       {{42, 55, "FF0000"}, {38, 55, "000000"}}},
      {"<object><Image sprite='frame'/></object>", {{0, 0, "FF0000"}, {8, 50, "FF0000"}, {16, 50, "0000FF"}}},
      {"<object><Image fill='vertical' fillOrigin='1' fillAmount='0.3'/></object>",
       {{50, 71, "FFFFFF"}, {50, 69, "000000"}}},
      {"<object><Image sprite='set/quarters' fill='radial' fillOrigin='2' fillAmount='0.4'/></object>",
       {{95, 95, "00FF00"}, {95, 20, "FFFFFF"}, {60, 5, "000000"}, {25, 75, "000000"}}},
      {"<object><Image fill='radial' fillOrigin='3' fillClockwise='false' fillAmount='0.25'/></object>",
       {{25, 25, "FFFFFF"}, {25, 75, "000000"}}},
      {"<object><Image sprite='set/quarters' grey='true'/></object>", {{25, 75, "4C4C4C"}}},
      {"<object><FadeGroup alpha='0.5'/><object><FadeGroup alpha='0.4'/><Image/></object></object>",
       {{50, 50, "333333"}}},
      {"<object size='40'><Image sprite='disc'/><Outline colour='#FF0000' distance='6'/>"
       "<Outline colour='#0000FF' distance='6,-6'/></object>",
       {{50, 50, "FFFFFF"}, {73, 50, "FF0000"}, {50, 79, "0000FF"}, {85, 50, "000000"}}},
      {"<object size='40'><RectMask/><object><Image/></object></object>",
       {{30, 30, "FFFFFF"}, {29, 50, "000000"}}},
      {"<object size='40' rotation='45'><RectMask/><object><Image/></object></object>",
       {{50, 75, "FFFFFF"}, {68, 68, "000000"}}},
      {"<object><Image sprite='disc'/><Mask showGraphic='false'/>"
       "<object at='50,0'><Image sprite='disc' colour='#0000FF'/><Mask/>"
       "<object at='0,50' size='200,100'><Image colour='#FF0000'/></object></object></object>",
       {{75, 60, "FF0000"}, {75, 40, "0000FF"}, {55, 85, "000000"}, {95, 90, "000000"}, {20, 50, "000000"}}},
      {"<repeat as='x' values='-15,15'><object at='{x},0' size='60'><Image sprite='disc'/><Mask "
       "showGraphic='false'/>"
       "<object at='0,{x}' size='200,30'><Image/></object></object></repeat>",
       {{35, 35, "FFFFFF"}, {65, 65, "FFFFFF"}, {64, 35, "000000"}}},
      {"<object><Canvas sorting='1'/><Image colour='#FF0000'/></object><object><Image/></object>"
       "<object><Canvas sorting='2' enabled='false'/><object><Image/></object></object>",
       {{50, 50, "FF0000"}}},
  };
  for (const auto& [content, probes] : cases) {
    Object& canvas = Show(content);
    const Bitmap frame = CaptureFrame();
    for (const Probe& probe : probes) {
      EXPECT_EQ(Hex(frame.At(probe.x, probe.y)), probe.colour)
          << probe.x << "," << probe.y << " of " << content;
    }
    canvas.Destroy();
  }
}

// A darker lip lies under the face of every control. A locked one must look faded, not darker: lighter than
// when it can be pressed, in every colour, with its face still hiding the lip.
TEST_F(RenderTest, ALockedControlIsLighterInEveryColourAndItsFaceStillHidesItsLip) {
  const auto lightness = [](Rgba pixel) { return 0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b; };
  for (const char* colour : {"coral", "amber", "green", "teal", "blue", "violet", "ink"}) {
    std::vector<Bitmap> looks;
    for (const bool usable : {true, false}) {
      Object& canvas = Show(fmt::format(
          "<object size='60'><Button interactable='{}'/>"
          "<object name='Lip' anchor='fill' at='0,-12' size='-20'><Image sprite='disc' "
          "colour='{}-dark'/></object>"
          "<object name='Face' anchor='fill' size='-20'><Image sprite='disc' colour='{}'/></object>"
          "<object name='Mark' size='10'><Image colour='ink'/></object></object>",
          usable, colour, colour));
      Step();
      looks.push_back(CaptureFrame());
      canvas.Destroy();
    }
    const Bitmap &usable = looks[0], &locked = looks[1];
    // The middle of the face over its lip, the middle of the mark, and the lip below the face.
    for (const auto& [x, y] : {std::pair{40, 50}, {50, 50}, {50, 25}}) {
      EXPECT_GT(lightness(locked.At(x, y)), lightness(usable.At(x, y)) + 10)
          << colour << " at " << x << "," << y;
    }
    // Over the lip or beside it, the face looks the same.
    EXPECT_EQ(Hex(locked.At(40, 50)), Hex(locked.At(50, 66))) << colour;
  }
}

TEST_F(RenderTest, TurnedQuadsAndMasksHaveSmoothEdges) {
  for (const char* content :
       {"<Image/>", "<Image sprite='set/quarters'/>", "<Image sprite='frame' mode='tiled'/>",
        "<Image sprite='disc'/><Mask showGraphic='false'/><object><Image/></object>"}) {
    Object& canvas = Show(std::string("<object size='60' rotation='20'>") + content + "</object>");
    const Bitmap shot = Capture(canvas, 100, 100);
    const auto blended = std::ranges::count_if(shot.Pixels(), [](Rgba p) { return p.a > 30 && p.a < 225; });
    EXPECT_GT(blended, 100) << content;
    EXPECT_LT(blended, 400) << content;
  }
}

TEST_F(RenderTest, FiltersALargePictureUnlessEachPixelFallsOnATexel) {
  MainCamera().SetDisplaySize({300, 300});
  // Three pixels to a canvas unit: the picture's red meets its green at pixel 150, or halfway through it.
  for (const float shift : {0.f, 0.5f}) {
    Object& canvas =
        Show(fmt::format("<object at='{},0'><Image sprite='set/quarters'/></object>", shift / 3));
    const Bitmap frame = CaptureFrame();
    EXPECT_EQ(Hex(frame.At(149, 225)), "FF0000") << shift;
    const Rgba meeting = frame.At(150, 225);
    if (shift == 0) {
      EXPECT_EQ(Hex(meeting), "00FF00");
    } else {
      EXPECT_NEAR(meeting.r, 128, 8);
      EXPECT_NEAR(meeting.g, 128, 8);
    }
    canvas.Destroy();
  }
}

// The same rule for a tiled picture: filtering there would change nothing only where every pixel's centre
// falls on a texel's, however many tiles across.
TEST_F(RenderTest, ATiledPictureIsReadUnfilteredOnlyWhereEachPixelFallsOnATexel) {
  const Sprite tile = Sprite::FromBytes(library.files["art/set/quarters.svg"], "tile");
  // Three pixels to a canvas unit: each tile is rasterised at the 60 pixels it is shown at.
  RasterCache::Shared().BeginFrame(3);
  for (const float shift : {0.f, 1.f, 0.5f, 0.25f}) {
    DrawPass pass;
    pass.area = pass.clip.box = {{0, 0}, {300, 300}};
    Painter painter(pass, Matrix::Of({shift, 0}, 0, {3, 3}));
    painter.DrawRepeating(tile, {{0, 0}, {100, 100}}, palette::kWhite, {{0, 0}, {5, 5}});
    ASSERT_EQ(pass.batches.size(), 1u);
    EXPECT_EQ(pass.batches[0].texelExact, shift == std::round(shift)) << shift;
  }
}

TEST_F(RenderTest, ALargeSlicedMiddleKeepsItsLookWhetherFlatOrNot) {
  MainCamera().SetDisplaySize({300, 300});
  const std::pair<const char*, const char*> cases[] = {
      {"<Image sprite='panel'/>", "0000FF"},
      {"<Image sprite='panel' colour='#808080'/>", "000080"},
      {"<FadeGroup alpha='0.5'/><Image sprite='panel'/>", "000080"},
      {"<Image sprite='panel' grey='true'/>", "1D1D1D"},
      {"<Image sprite='dotted'/>", "FFFFFF"},
  };
  for (const auto& [content, middle] : cases) {
    Object& canvas = Show(std::string("<object>") + content + "</object>");
    const Bitmap frame = CaptureFrame();
    EXPECT_EQ(Hex(frame.At(150, 150)), middle) << content;
    EXPECT_EQ(Hex(frame.At(100, 200)), std::string(middle) == "FFFFFF" ? "0000FF" : middle) << content;
    canvas.Destroy();
  }
}

TEST_F(RenderTest, PressesGoTopFirstThroughMasksAndGroups) {
  Object& canvas = Show(R"(
    <object name="A"><Canvas sorting="UI 0"/><Image colour="clear" takesPresses="true"/></object>
    <object name="B"><HitArea sorting="9"/></object>
    <object name="C"><HitArea/></object>
    <object name="Clip" size="20"><RectMask/>
      <object name="D"><HitArea/></object>
      <object name="E"><Canvas sorting="-1"/><HitArea/></object>
    </object>
    <object name="F"><FadeGroup blocksPresses="false"/><object name="G"><HitArea/></object></object>
    <object name="Decoration"><Image/></object>
    <object name="Flat" scale="0"><HitArea/></object>
    <object name="Off" active="false"><HitArea/></object>)");
  EXPECT_EQ(HitsAt({50, 50}), "ABDCE");
  EXPECT_EQ(HitsAt({80, 50}), "ABCE");
  canvas.Get<FadeGroup>("F")->blocksPresses = true;
  canvas.Get<Canvas>("A")->sorting.overrides = false;
  EXPECT_EQ(HitsAt({80, 50}), "BGCAE");
}

TEST_F(RenderTest, CanvasFollowsTheDisplayBeforeListenersHear) {
  Object& canvas = Build("<object><CanvasScaler/><object name='Corner' anchor='top-right'/></object>");
  Vec2 heard;
  MainCamera().resized.Add(this, [&] { heard = canvas.Size(); });
  MainCamera().SetDisplaySize({2560, 1280});
  EXPECT_EQ(heard, Vec2(1280, 640));
  EXPECT_EQ(canvas.At("Corner").WorldPosition(), Vec2(10, 5));
  canvas.Get<CanvasScaler>()->SetMatch(0);
  EXPECT_NEAR(canvas.Size().y, 568, 0.01);
  EXPECT_LT(Distance(MainCamera().WorldToScreen(canvas.At("Corner").WorldPosition()), {2560, 1280}), 0.01);
  EXPECT_TRUE(IsInView(canvas.At("Corner")));
  canvas.At("Corner").anchoredPosition.x = 51;
  EXPECT_FALSE(IsInView(canvas.At("Corner")));
}

TEST_F(RenderTest, LetterboxIsBlackAndDeaf) {
  Show("<object name='A' size='900'><Image takesPresses='true'/></object>");
  MainCamera().SetViewport({{0, 0.2f}, {1, 0.6f}});
  const Bitmap frame = CaptureFrame();
  EXPECT_EQ(Hex(frame.At(50, 19)) + Hex(frame.At(50, 20)), "000000FFFFFF");
  EXPECT_EQ(HitsAt({50, 10}) + "/" + HitsAt({50, 30}), "/A");
}

TEST_F(RenderTest, CapturesAHiddenSubtreeWithItsEditedTexture) {
  Object& sheet =
      Show("<object name='Sheet' at='900,0' rotation='30' active='false'><Image/></object>").At("Sheet");
  Texture paper(Bitmap(2, 2, {10, 20, 30, 255}), Filter::Point);
  sheet.Get<Image>()->sprite = Sprite(paper);
  EXPECT_EQ(Capture(sheet, 2, 2), paper.Pixels());
  paper.Edit().At(1, 0) = {255, 0, 0, 128};
  EXPECT_EQ(Capture(sheet, 2, 2), paper.Pixels());
}

TEST_F(RenderTest, AMipmappedPictureOfOddSizeShownSmallIsTheMeanOfItsPixels) {
  Bitmap stripes(63, 45);
  for (int x = 0; x < stripes.Width(); ++x) {
    for (int y = 0; y < stripes.Height(); ++y)
      stripes.At(x, y) = x % 2 ? Rgba{0, 0, 255, 255} : Rgba{255, 0, 0, 255};
  }
  Object& picture = Show("<object name='Stripes' size='7'><Image/></object>").At("Stripes");
  picture.Get<Image>()->sprite = Sprite(Texture(std::move(stripes), Filter::Mipmapped));
  const Rgba middle = CaptureFrame().At(50, 50);
  EXPECT_NEAR(middle.r, 128, 12);
  EXPECT_NEAR(middle.b, 128, 12);
  EXPECT_EQ(middle.g, 0);
}

TEST_F(RenderTest, RasterisesSeldomAndBatchesSmallPictures) {
  Object& canvas = Show(
      "<repeat count='20'><object size='20'><Image sprite='disc'/></object>"
      "<object size='20'><Image sprite='set/quarters'/></object></repeat>"
      "<object at='500,0'><Image sprite='frame'/></object>");
  DrawSceneOffScreen();
  EXPECT_EQ(LastRenderStats().rasterised, 2);
  EXPECT_EQ(LastRenderStats().drawCalls, 1);
  int rasterised = 0;
  for (int frame = 0; frame < 60; ++frame) {
    canvas.Child(0).scale = Vec2::All(frame / 8.f);
    DrawSceneOffScreen();
    rasterised += LastRenderStats().rasterised;
  }
  EXPECT_GT(rasterised, 0);
  EXPECT_LE(rasterised, 5);
}

// Prepared pictures are made ahead even in frames that make pictures of their own, as a screen whose
// characters make some in nearly every frame has, and are then shown without being made again, at any size
// that the prepared raster serves.
TEST_F(RenderTest, APreparedPictureIsMadeAheadAndShownWithoutBeingMadeAgain) {
  Object& canvas = Show(
      "<object size='20'><Image sprite='disc'/></object>"
      "<object size='40' active='false'><Image sprite='set/quarters'/></object>"
      "<object size='30' active='false'><Image sprite='frame'/></object>");
  DrawSceneOffScreen();
  EXPECT_EQ(LastRenderStats().rasterised, 1);
  canvas.Child(1).Get<Image>()->sprite.Prepare({40, 40});
  canvas.Child(2).Get<Image>()->sprite.Prepare({30, 30});
  // The disc grows past what its rasters serve, so that each of these frames makes one.
  for (const float disc : {30, 90, 250}) {
    canvas.Child(0).SetSize(Vec2::All(disc));
    DrawSceneOffScreen();
    EXPECT_GE(LastRenderStats().rasterised, 1) << disc;
  }
  EXPECT_FALSE(RasterCache::Shared().HasPrepared());
  canvas.Child(1).SetActive(true);
  canvas.Child(2).SetActive(true);
  canvas.Child(1).SetSize({38, 38});
  EXPECT_EQ(Hex(CaptureFrame().At(50 - 10, 50 - 10)), "FF0000");
  DrawSceneOffScreen();
  EXPECT_EQ(LastRenderStats().rasterised, 0);
}

// Made ahead, pictures keep off the pages on show, whose pictures would be drawn again for them; but those
// made in one frame share the page opened for the first, which nothing draws from yet.
TEST_F(RenderTest, PicturesMadeAheadInOneFrameShareTheirNewPage) {
  Object& canvas = Show(
      "<object size='20'><Image sprite='disc'/></object>"
      "<object size='40' active='false'><Image sprite='set/quarters'/></object>"
      "<object size='30' active='false'><Image sprite='frame'/></object>");
  DrawSceneOffScreen();
  const size_t onePage = RasterCache::Shared().Bytes();
  canvas.Child(1).Get<Image>()->Prepare();
  canvas.Child(2).Get<Image>()->Prepare();
  RasterCache::Shared().SetAheadSeconds(1);
  DrawSceneOffScreen();
  RasterCache::Shared().SetAheadSeconds(RasterCache::kAheadSeconds);
  ASSERT_FALSE(RasterCache::Shared().HasPrepared());
  EXPECT_EQ(RasterCache::Shared().Bytes(), 2 * onePage);
}

// What a screen asked for and closed before it was made is not made: the next screen's pictures would wait
// behind it, and the library keeps the drawings of a closed screen alive.
TEST_F(RenderTest, NothingIsMadeAheadForAnObjectDestroyedBeforeItsTurn) {
  Object& canvas = Show(
      "<object name='Gone' size='40' active='false'><Image sprite='set/quarters'/></object>"
      "<object name='Kept' size='30' active='false'><Image sprite='frame'/></object>");
  DrawSceneOffScreen();
  const Sprite stillLoaded = canvas.Get<Image>("Gone")->sprite;
  canvas.Get<Image>("Gone")->Prepare();
  canvas.Get<Image>("Kept")->Prepare();
  canvas.At("Gone").Destroy();
  int made = 0;
  for (int frame = 0; frame < 3; ++frame) {
    DrawSceneOffScreen();
    made += LastRenderStats().rasterised;
  }
  EXPECT_FALSE(RasterCache::Shared().HasPrepared());
  EXPECT_EQ(made, 1);
}

// Once a screen closes, what the next frame does not draw was that screen's: it is let go of down to what a
// window of the reference size keeps, though a larger window's budget would still hold it.
TEST_F(RenderTest, PicturesOfAClosedScreenAreLetGoOfAfterTheNextFrame) {
  // Twice the reference height, so that the budget is four times as large.
  MainCamera().SetDisplaySize({2272, 1280});
  Object& canvas = Show(
      "<object name='Closed' size='300'><Image sprite='set/quarters'/></object>"
      "<object name='Open' size='300'><Image sprite='disc'/></object>");
  DrawSceneOffScreen();
  const size_t both = RasterCache::Shared().Bytes();
  canvas.At("Closed").SetActive(false);
  DrawSceneOffScreen();
  EXPECT_EQ(RasterCache::Shared().Bytes(), both);
  ForgetUnshownPictures();
  DrawSceneOffScreen();
  EXPECT_LT(RasterCache::Shared().Bytes(), both);
  EXPECT_GT(RasterCache::Shared().Bytes(), 0u);
  DrawSceneOffScreen();
  EXPECT_EQ(LastRenderStats().rasterised, 0);
}

// A screen that came and went, such as a reward between rounds, takes what was rasterised for it along,
// however much room is left; what was there before it, hidden or not, and what is still shown, stay.
TEST_F(RenderTest, PicturesMadeForAScreenThatWentAreLetGoOfWhateverTheRoom) {
  library.files["art/ring.svg"] =
      SvgOf("viewBox='0 0 20 20'", "<circle cx='10' cy='10' r='8' fill='none' stroke='white'/>");
  Object& canvas = Show(
      "<object name='Before' size='300'><Image sprite='set/quarters'/></object>"
      "<object name='Came' size='300' active='false'><Image sprite='disc'/></object>"
      "<object name='Stays' size='300' active='false'><Image sprite='ring'/></object>");
  DrawSceneOffScreen();
  const long mark = PicturesFrame();
  canvas.At("Before").SetActive(false);
  canvas.At("Came").SetActive(true);
  canvas.At("Stays").SetActive(true);
  DrawSceneOffScreen();
  EXPECT_EQ(LastRenderStats().rasterised, 2);
  canvas.At("Came").SetActive(false);
  ForgetPicturesMadeSince(mark);
  DrawSceneOffScreen();
  DrawSceneOffScreen();
  canvas.At("Before").SetActive(true);
  DrawSceneOffScreen();
  EXPECT_EQ(LastRenderStats().rasterised, 0) << "what came before, or is still shown, is kept";
  canvas.At("Came").SetActive(true);
  DrawSceneOffScreen();
  EXPECT_EQ(LastRenderStats().rasterised, 1) << "what came and went is made again";
}

// An outlined letter about to swell in has its glyphs and rims made ahead for every size the swell passes;
// then it swells in without rasterising a thing.
TEST_F(RenderTest, APreparedLetterSwellsInWithoutMakingAGlyph) {
  Object& canvas = Show(
      "<object size='60'><Text text='A' style='letter'/><Outline colour='white' distance='3'/>"
      "<Outline colour='coral' distance='2'/></object>");
  Object& letter = canvas.Child(0);
  DrawSceneOffScreen();
  // One pixel to a canvas unit.
  letter.Get<Text>()->Prepare("B", 0.3f, 1.2f);
  int frames = 0, made = 0;
  for (; RasterCache::Shared().HasPrepared() && frames < 200; ++frames) {
    DrawSceneOffScreen();
    made += LastRenderStats().rasterised;
  }
  EXPECT_FALSE(RasterCache::Shared().HasPrepared());
  EXPECT_GE(made, 3 * 3);
  letter.Get<Text>()->text = "B";
  for (float scale = 0.3f; scale <= 1.2f; scale += 0.01f) {
    letter.scale = Vec2::All(scale);
    DrawSceneOffScreen();
    EXPECT_EQ(LastRenderStats().rasterised, 0) << scale;
  }
}

// A letter that swells is drawn from glyphs made at one size in each doubling, shown smaller by up to half,
// where it would otherwise make a glyph and a rim at every step of a quarter doubling; once still, it looks
// as if it had never moved.
TEST_F(RenderTest, ASwellingLetterIsRasterisedAtFewSizesAndComesToRestSharp) {
  const std::string letter =
      "<object size='20'><Text text='A' style='letter'/><Outline colour='coral' distance='1'/></object>";
  Object& canvas = Show(letter);
  Object& swelling = canvas.Child(0);
  DrawSceneOffScreen();
  int made = 0;
  for (float scale = 1.03f; scale < 4; scale *= 1.03f) {
    swelling.scale = Vec2::All(scale);
    DrawSceneOffScreen();
    made += LastRenderStats().rasterised;
  }
  EXPECT_GT(made, 0);
  EXPECT_LE(made, 2 * 2) << "two doublings, a glyph and a rim";
  DrawSceneOffScreen();
  const Bitmap rested = CaptureFrame();
  const Vec2 size = swelling.scale;
  canvas.Destroy();
  Show(letter).Child(0).scale = size;
  EXPECT_EQ(CaptureFrame().Pixels(), rested.Pixels());
}

// A picture rasterised anew as it grows must not change the pages of what stands still, or all of that would
// be drawn again with it.
TEST_F(RenderTest, APictureRasterisedDuringPlayLeavesTheRestOfTheWindowAlone) {
  Object& canvas = Show(
      "<object anchor='fill'><Image sprite='set/quarters'/></object>"
      "<object name='Dot' anchor='bottom-left' pivot='bottom-left' size='10'><Image "
      "sprite='disc'/></object>");
  DrawSceneOffScreen();
  DrawSceneOffScreen();
  EXPECT_EQ(LastRenderStats().redrawn, 0);
  for (const float side : {20.f, 30.f}) {
    canvas.At("Dot").sizeDelta = Vec2::All(side);
    DrawSceneOffScreen();
    EXPECT_EQ(LastRenderStats().rasterised, 1) << side;
    EXPECT_LT(LastRenderStats().redrawn, 0.25) << side;
  }
}

// What lies beneath a moving dot is drawn from the backdrop, which must never show a layer as it was
// before it changed: a spot under the dot changes while the dot moves, or in a frame in which it stands.
TEST_F(RenderTest, WhatChangesBeneathAMovingPartIsNeverShownAsItWas) {
  struct Case {
    const char* what;
    std::function<void(Object& spot)> change;
    bool dotStands;
  } cases[] = {
      {"recoloured", [](Object& spot) { spot.Get<Image>()->colour = Colour(0, 1, 1, 0.5f); }, false},
      {"recoloured while the dot stands",
       [](Object& spot) { spot.Get<Image>()->colour = Colour(0, 1, 1, 0.5f); }, true},
      {"moved by a pixel", [](Object& spot) { spot.anchoredPosition.x += 1; }, false},
      {"hidden while the dot stands", [](Object& spot) { spot.SetActive(false); }, true},
  };
  for (const Case& c : cases) {
    Object& canvas = Show(
        "<object anchor='fill'><Image sprite='set/quarters'/></object>"
        "<object name='Spot' size='14'><Image colour='#FF00FF80'/></object>"
        "<object name='Dot' size='10' at='-6,0'><Image sprite='disc'/></object>");
    ForgetLastFrame();
    Object& dot = canvas.At("Dot");
    for (int frame = 0; frame < 12; ++frame) {
      const bool changing = frame == 6;
      if (changing) c.change(canvas.At("Spot"));
      if (!(changing && c.dotStands)) dot.anchoredPosition.x += 1;
      DrawSceneOffScreen();
      // The quarters and the spot come from the backdrop once it holds them.
      if (frame == 5) {
        EXPECT_EQ(LastRenderStats().drawCalls, 2) << c.what;
      }
      ASSERT_EQ(KeptFrame(), CaptureFrame()) << c.what << ", frame " << frame;
    }
    canvas.Destroy();
  }
}

TEST_F(RenderTest, ForgetsUnusedRastersAndMakesThemAgain) {
  Ref<Image> image =
      Show("<object size='1500'><Image sprite='set/quarters'/></object>").GetInChildren<Image>();
  const Sprite first = image->sprite;
  for (int i = 0; i < 10; ++i) {
    DrawSceneOffScreen();
    image->sprite = Sprite::FromBytes(library.files["art/set/quarters.svg"], "copy");
  }
  EXPECT_LE(LastRenderStats().cachedBytes, 64u << 20);
  image->sprite = first;
  EXPECT_EQ(Hex(CaptureFrame().At(25, 75)), "FF0000");
  EXPECT_EQ(LastRenderStats().rasterised, 1);
}

// Rounds of a game that each bring pictures of their own, large ones on pages of their own and small ones on
// shared pages, while some of each round's stay on show for a while: what is kept stays near what is shown,
// far within the bound, and a shared page that a few pictures still shown would keep alive is emptied by
// making them again elsewhere, so that they are neither lost nor made at another size.
TEST_F(RenderTest, PicturesThatComeAndGoKeepTheCacheNearWhatIsShown) {
  constexpr int kRounds = 24, kSmall = 8, kLingering = 5;
  constexpr long kRoundFrames = RasterCache::kKeptFrames / 3;
  std::string markup = "<object name='Round'>";
  for (int i = 0; i < kSmall; ++i) markup += "<object size='240'><Image/></object>";
  markup += "<object size='600'><Image/></object></object><object name='Lingering'>";
  for (int i = 0; i < kLingering; ++i) markup += "<object size='240'><Image/></object>";
  Object& canvas = Show(markup + "</object>");
  const std::vector<Ref<Image>> round = canvas.At("Round").GetAllInChildren<Image>();
  const std::vector<Ref<Image>> lingering = canvas.At("Lingering").GetAllInChildren<Image>();
  const std::string& disc = library.files["art/disc.svg"];
  size_t most = 0;
  for (int r = 0; r < kRounds; ++r) {
    for (size_t i = 0; i < round.size(); ++i)
      round[i]->sprite = Sprite::FromBytes(disc, fmt::format("{}.{}", r, i));
    // The first small picture of every other round stays for ten rounds: one on each shared page.
    if (r % 2 == 0) lingering[r / 2 % kLingering]->sprite = round[0]->sprite;
    for (long frame = 0; frame < kRoundFrames; ++frame) {
      Step();
      DrawSceneOffScreen();
      if (frame > 0) {
        EXPECT_EQ(LastRenderStats().rasterised, 0) << "round " << r << ", frame " << frame;
      }
      if (r >= kRounds / 2) most = std::max(most, RasterCache::Shared().Bytes());
    }
  }
  // On show: a large picture of 1.4 MiB and thirteen small ones, two pages of 4 MiB. In use besides: what
  // the last three rounds showed, on pages of their own and shared. Kept: 8 MiB of pages of their own. That
  // comes to about 33 MiB; kept until the bound needs it, 63 would be, and with each page that a picture
  // still shown keeps alive, 47.
  EXPECT_LE(most, size_t{40} << 20);
}

// A raster moved to another page, as its old page is emptied, draws the very pixels it drew before: it is
// made again at its own size, not at the size it is shown, turned or not.
TEST_F(RenderTest, AMovedRasterDrawsTheSamePixels) {
  library.files["art/shapes.svg"] =
      SvgOf("viewBox='0 0 20 20'",
            "<path d='M0 0h20v20H0z' fill='#4080FF'/><circle cx='9' cy='11' r='7' fill='#FFC020'/>"
            "<path d='M2 2l15 3-9 13z' fill='#C02060' opacity='0.7'/>");
  for (const float turn : {0.f, 30.f}) {
    std::string markup = "<object name='Shown' size='200'><Image/></object>";
    // Enough others on its page to fill half of it, which then go from view.
    for (int i = 0; i < 9; ++i) markup += "<object name='Gone' size='240'><Image/></object>";
    Object& canvas = Show(markup);
    for (const Ref<Image>& image : canvas.GetAllInChildren<Image>()) {
      image->sprite = Sprite::FromBytes(library.files["art/disc.svg"], "gone");
    }
    canvas.At("Shown").Get<Image>()->sprite = Sprite::FromBytes(library.files["art/shapes.svg"], "shapes");
    DrawSceneOffScreen();
    for (const Ref<Object>& child : canvas.Children()) {
      if (child->name == "Gone") child->SetActive(false);
    }
    // Shown a fifth smaller, and turned, which the raster made at 200 pixels still serves; made now, it
    // would be made at 159.
    Object& shown = canvas.At("Shown");
    shown.SetSize({160, 160});
    shown.rotation = turn;
    const VectorPicture& picture = *shown.Get<Image>()->sprite.Data()->vector;
    const RasterPage* page = picture.rasters.at(0).page.lock().get();
    const Bitmap before = CaptureFrame();
    for (long frame = 0;
         frame < 2 * RasterCache::kKeptFrames && picture.rasters.at(0).page.lock().get() == page; ++frame) {
      Step();
      DrawSceneOffScreen();
    }
    ASSERT_EQ(picture.rasters.size(), 1u) << turn;
    EXPECT_NE(picture.rasters[0].page.lock().get(), page) << turn;
    EXPECT_EQ(picture.rasters[0].pixels, Vec2(200, 200)) << turn;
    EXPECT_EQ(CaptureFrame(), before) << turn;
    EXPECT_EQ(KeptFrame(), before) << turn;
    canvas.Destroy();
  }
}

// A screen made ready under a long intro: what was made ahead and not yet shown is kept past the frames after
// which what was shown and then left is let go of, on a shared page and on a page of its own alike.
TEST_F(RenderTest, WhatIsMadeAheadUnderALongIntroIsStillThereWhenShown) {
  MainCamera().SetDisplaySize({1136, 640});
  library.files["art/small.svg"] = SvgOf("viewBox='0 0 20 20'", "<circle cx='10' cy='10' r='8' fill='red'/>");
  library.files["art/large.svg"] = SvgOf("viewBox='0 0 20 20'", "<path d='M0 0h20v20H0z' fill='blue'/>");
  Object& canvas = Show(
      "<object size='20'><Image sprite='disc'/></object>"
      "<object size='30' active='false'><Image sprite='small'/></object>"
      "<object size='500' active='false'><Image sprite='large'/></object>");
  DrawSceneOffScreen();
  canvas.Child(1).Get<Image>()->Prepare();
  canvas.Child(2).Get<Image>()->Prepare();
  for (int frame = 0; frame < 30 && RasterCache::Shared().HasPrepared(); ++frame) DrawSceneOffScreen();
  ASSERT_FALSE(RasterCache::Shared().HasPrepared());
  for (long frame = 0; frame < 2 * RasterCache::kKeptFrames; ++frame) {
    Step();
    DrawSceneOffScreen();
  }
  canvas.Child(1).SetActive(true);
  canvas.Child(2).SetActive(true);
  DrawSceneOffScreen();
  EXPECT_EQ(LastRenderStats().rasterised, 0);
}

// A page of rasters, or the driver's copy of one, goes back to the system when it is let go of, though a
// larger block was freed before: the allocator would otherwise serve the next pages from its heap and keep
// what they held.
TEST_F(RenderTest, LargeBlocksAreMappedApartFromTheHeap) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "The address sanitizer allocates in its own way and keeps no statistics of the C library's";
#endif
  Show("<object size='10'><Image sprite='disc'/></object>");
  DrawSceneOffScreen();
  constexpr size_t kPage = size_t{4} << 20;
  void* volatile block = std::malloc(4 * kPage);
  std::free(block);
  const size_t mapped = mallinfo2().hblkhd;
  block = std::malloc(kPage);
  EXPECT_GE(mallinfo2().hblkhd, mapped + kPage);
  std::free(block);
}

TEST_F(RenderTest, ElementsKeepTheirOriginAndWhatTheyInherit) {
  library.files["art/rig.svg"] = SvgOf("viewBox='0 0 100 100'", R"svg(
      <defs><linearGradient id="base"><stop stop-color="lime"/></linearGradient>
        <linearGradient id="paint" href="#base"/></defs>
      <g id="body" fill="red" transform="translate(50,50)">
        <g id="arm" transform="translate(10,0)">
          <path d="M-10 -30h10v20h-10z"/><path d="M0 -30h10v20h-10z" fill="url(#paint)"/></g>
        <path id="leg" d="M-40 0h10v40h-10z"/></g>)svg");
  const Sprite arm = Sprite::Load(library, "rig#arm");
  EXPECT_EQ(arm.Bounds(), (Rect{{-11, 9}, {22, 22}}));
  const Bitmap alone = arm.Drawing()->Render(arm.Bounds(), 22, 22);
  EXPECT_EQ(Hex(alone.At(5, 10)) + Hex(alone.At(15, 10)), "FF000000FF00");

  const std::shared_ptr<Svg> page = Sprite::Load(library, "rig").Drawing();
  EXPECT_EQ(page->ChildIds("body"), (std::vector<std::string>{"arm", "leg"}));
  EXPECT_EQ(page->Bounds("leg"), (Rect{{10, 10}, {10, 40}}));
  const Bitmap leg = page->Render({{}, page->Size()}, 100, 100, {"leg"});
  EXPECT_EQ(leg.At(15, 15), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(leg.At(55, 70).a, 0);
}

TEST_F(RenderTest, AForgottenPictureIsReadAgainAndWhatHoldsItKeepsItsOwn) {
  const auto square = [](const char* colour) {
    return SvgOf("viewBox='0 0 10 10'", fmt::format("<path d='M0 0h10v10h-10z' fill='{}'/>", colour));
  };
  const auto colourOf = [](const Sprite& sprite) {
    return sprite.Drawing()->Render({{}, {10, 10}}, 2, 2).At(1, 1);
  };
  library.files["art/stamp.svg"] = square("red");
  const Sprite held = Sprite::Load(library, "stamp");
  library.files["art/stamp.svg"] = square("blue");
  EXPECT_EQ(Sprite::Load(library, "stamp"), held) << "kept while not forgotten";
  Sprite::Forget(library, "stamp");
  Sprite::Forget(library, "no such picture");
  const Sprite again = Sprite::Load(library, "stamp");
  EXPECT_NE(again, held);
  EXPECT_EQ(colourOf(held), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(colourOf(again), (Rgba{0, 0, 255, 255}));
}

TEST_F(RenderTest, TranslucentPartsOfADrawingAreKept) {
  library.files["art/ghost.svg"] = SvgOf("viewBox='0 0 30 10'", R"svg(
      <g id="all" transform="translate(30,10)" fill="white">
        <g opacity="0.2"><path d="M-30 -10h10v10h-10z"/></g>
        <path d="M-20 -10h10v10h-10z" opacity="0.4"/>
        <path d="M-8 -8h6v6h-6z" stroke="white" stroke-width="4" opacity="0.6"/></g>)svg");
  for (const char* name : {"ghost", "ghost#all"}) {
    const std::shared_ptr<Svg> drawing = Sprite::Load(library, name).Drawing();
    const Bitmap bitmap = drawing->Render(drawing->Bounds().value(), 60, 20);
    EXPECT_NEAR(bitmap.At(10, 10).a, 51, 1) << name;
    EXPECT_NEAR(bitmap.At(30, 10).a, 102, 1) << name;
    EXPECT_NEAR(bitmap.At(46, 10).a, 153, 1) << name;
  }
}

TEST_F(RenderTest, PicturesSurviveEncodingAndKeepTheirNames) {
  Bitmap picture(32, 32, {200, 40, 10, 255});
  picture.Paste(Bitmap(99, 99, {1, 2, 3, 0}), -5, 16);
  library.files["art/set/photo.png"] = picture.EncodePng();
  const Sprite photo = Sprite::Load(library, "Set/Photo");
  EXPECT_EQ(photo.Name(), "Photo");
  EXPECT_EQ(photo.Pixels().Pixels(), picture);
  const Bitmap jpg = Bitmap::Decode(picture.EncodeJpg(), "photo").value();
  EXPECT_NEAR(jpg.At(4, 4).r, 200, 4);
  EXPECT_NEAR(jpg.At(4, 28).b, 255, 4);
}

TEST_F(RenderTest, BadPicturesAreNamedFaults) {
  const std::pair<std::string, std::string> files[] = {{"cut.svg", "<svg viewBox='0 0 1 1'><g>"},
                                                       {"sizeless.svg", "<svg/>"},
                                                       {"page.svg", "<html/>"},
                                                       {"empty.png", ""},
                                                       {"half.png", Bitmap(64, 64).EncodePng().substr(0, 50)},
                                                       {"noise.jpg", "\xFF\xD8\xFF noise"},
                                                       {"huge.png", Bitmap(4097, 2).EncodePng()},
                                                       {"tall.jpg", Bitmap(2, 4097).EncodeJpg()}};
  for (const auto& [file, bytes] : files) {
    library.files["art/" + file] = bytes;
    EXPECT_FALSE(Sprite::Load(library, file.substr(0, file.find('.'))));
    EXPECT_NE(Faults().find(file), std::string::npos) << file;
  }
  EXPECT_FALSE(Sprite::Find(library, "disc#nose"));
  EXPECT_FALSE(Sprite::FromFile("no/such/file.png"));
}

}  // namespace
}  // namespace tovin
