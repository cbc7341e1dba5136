/*
 * Draws a small gradient object into a bitmap and compares single pixels with the colours set by
 * name: the centre, the four corners and two halfway points. Reading a colour back and refusing an
 * unknown name are checked on the same object.
 */
#include "games/video/screen/background_gradient.h"

#include "engine/render/renderer.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

using VideoBackdrop = SceneTest;

// The sum over red, green and blue, so a limit of 6 is shared by all three; alpha is left out.
int Difference(Rgba a, Rgba b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST_F(VideoBackdrop, GlowsFromItsCentreColourToItsEdgeColourSetByName) {
  Object& glow = Build(R"(<object name="Glow" size="200,100"><BackgroundGradient/></object>)");
  BackgroundGradient& gradient = *glow.Get<BackgroundGradient>();
  gradient.SetColor(BackgroundGradient::kCentre, Colour::Hex(0xFFF4D6));
  gradient.SetColor(BackgroundGradient::kEdge, Colour::Hex(0x62C6FF));
  const Bitmap picture = Capture(glow, 200, 100);
  const Rgba centre = Rgba::Of(Colour::Hex(0xFFF4D6)), edge = Rgba::Of(Colour::Hex(0x62C6FF));
  EXPECT_LE(Difference(picture.At(100, 50), centre), 6);
  for (const auto& [x, y] : {std::pair{0, 0}, {199, 0}, {0, 99}, {199, 99}}) {
    EXPECT_LE(Difference(picture.At(x, y), edge), 6) << x << "," << y;
  }
  // Halfway out the same on both axes, although the rectangle is twice as wide as high.
  EXPECT_LE(Difference(picture.At(150, 50), picture.At(100, 75)), 9);
  // Two halfway points in a flat centre colour would agree as well, so this asks for a visible
  // change there.
  EXPECT_GT(Difference(picture.At(150, 50), centre), 60);
  EXPECT_EQ(picture.At(100, 50).a, 255);

  EXPECT_EQ(gradient.GetColor(BackgroundGradient::kEdge), Colour::Hex(0x62C6FF));
  EXPECT_THROW(gradient.SetColor("_MainColor", Colour::Hex(0xFFFFFF)), Fault);
}

}  // namespace
}  // namespace tovin
