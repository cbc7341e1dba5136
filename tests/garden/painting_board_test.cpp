/*
 * Checks finger painting from the brush's arithmetic up to the picture kept on disk. The
 * PaintBrush tests call the pattern, colour and line functions directly, while the PaintingBoard
 * tests build a scene, move a simulated finger over it and read the texels back. A board test
 * starts with Open, which makes the painter. The picture is written when the board is destroyed
 * and a step has run, so the storage tests destroy a board and look at the file or open another
 * board on the same folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/animation/animator.h"
#include "garden/board/paint_brush.h"
#include "garden/board/texture_painter.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "platform/session.h"
#include "support/pointer_test.h"

namespace tovin {
namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};

TEST(PaintBrush, DabsAreSolidToHardnessAndFadeToNothingAtTheRim) {
  struct Case {
    int radius;
    Texel offset;
    float strength;
  };
  // With hardness 0.8, radius 5 is solid to distance 4 and radius 25 to distance 20; from there
  // strength falls in a straight line to 0 at the rim. So (3,3), at distance 4.243, has 1 - 0.243
  // = 0.757, and (22,0) has (25 - 22) / 5 = 0.6.
  for (const Case& c : {Case{5, {4, 0}, 1}, Case{5, {3, 3}, 1 - (std::sqrt(18.f) - 4)}, Case{5, {5, 0}, 0},
                        Case{25, {20, 0}, 1}, Case{25, {22, 0}, 0.6f}, Case{25, {25, 0}, 0}}) {
    const BrushPattern brush = BrushPattern::Make(c.radius, 0.8f);
    const auto found = std::find_if(brush.offsets.begin(), brush.offsets.end(),
                                    [&](const auto& entry) { return entry.first == c.offset; });
    // Stops before the iterator is dereferenced. A rim texel of strength 0 still has to be in the
    // pattern.
    ASSERT_NE(found, brush.offsets.end()) << c.radius;
    EXPECT_NEAR(found->second, c.strength, 1e-4) << c.radius << " at " << c.offset.x << "," << c.offset.y;
    // (radius, 1) lies just past the rim, at the root of 26 for radius 5, and must have no entry.
    EXPECT_EQ(std::count_if(brush.offsets.begin(), brush.offsets.end(),
                            [&](const auto& entry) {
                              return entry.first == Texel{c.radius, 1};
                            }),
              0);
  }
}

TEST(PaintBrush, ColoursRoundHalvesToEvenAndTexelsFollowTheSurface) {
  // The expected bytes hold the ties: 76.5 and 178.5 go down to 76 and 178, while 127.5 goes up to
  // 128. Rounding halves upwards would give 77 and 179.
  EXPECT_EQ(PaintBytes(PaintColorMap().at(PaintColor::SkyBlue)), (Rgba{76, 204, 255, 255}));
  EXPECT_EQ(PaintBytes(PaintColorMap().at(PaintColor::Orange)), (Rgba{255, 128, 0, 255}));
  EXPECT_EQ(PaintBytes(PaintColorMap().at(PaintColor::Purple)), (Rgba{178, 51, 178, 255}));
  EXPECT_EQ(TexelOf({0, 0}, {400, 300}, {512, 512}), (Texel{256, 256}));
  // The point is measured from the centre of the surface: -200 / 400 + 0.5 gives 0, and 150 / 300
  // + 0.5 gives 1, hence 512. That is one past the last row, so a texel is not clamped here and
  // painting has to clip.
  EXPECT_EQ(TexelOf({-200, 150}, {400, 300}, {512, 512}), (Texel{0, 512}));
}

TEST(PaintBrush, ALineHasADabAtEveryTexelAndIsClippedAtTheEdges) {
  Bitmap pixels(64, 64, kWhite);
  // Radius 0 makes the dab a single texel. The line rises 38 over 80 columns, less than one row a
  // column, so an unbroken line has exactly one red texel in each column.
  const BrushPattern dot = BrushPattern::Make(0, 0.8f);
  PaintLine(pixels, dot, {-10, 2}, {70, 40}, kRed);
  // One texel a column, from the left edge to the right: no gaps, nothing painted outside.
  for (int x = 0; x < 64; ++x) {
    int painted = 0;
    for (int y = 0; y < 64; ++y) painted += pixels.At(x, y) == kRed;
    EXPECT_EQ(painted, 1) << "column " << x;
  }
}

// A board 512 units square, so that a canvas point is its texel less 256, with two pencils and the duster.
class PaintingBoard : public PointerTest {
 protected:
  // The body runs after the folder and session members are built, and clears the preferences so
  // that nothing stored by one test changes the next.
  PaintingBoard() { Preferences::DeleteAll(); }

  TexturePainter& Open() {
    // The left anchor puts Pencils at x -380, half the board's 760, so both pencils are tapped at
    // x -280. The duster lies at (330,-200), outside the painted square, which ends at 256.
    Object& canvas = Show(R"(
      <object name="DrawingBoard" size="760,600">
        <object name="_texturePainter" size="512,512">
          <Image/>
          <TexturePainter DusterMoving="../DusterMoving" Duster="../DusterHolder/Duster"
                          DusterAnimtor="../DusterHolder/Duster" parentRectTransform=".."/>
        </object>
        <object name="Pencils" anchor="left" size="0,600">
          <object name="Green" at="100,100" size="60,30"><Button onClick="_texturePainter:CycleToNextColor"/></object>
          <object name="Crimson" at="100,0" size="60,30"><Button onClick="_texturePainter:CycleToNextColor"/></object>
        </object>
        <object name="DusterHolder" at="330,-200" size="80,80">
          <PointerEvents onDown="_texturePainter:OnDusterPointerDown" onDrag="_texturePainter:OnDusterDrag"
                         onUp="_texturePainter:OnDusterPointerUp"/>
          <object name="Duster">
            <Animator enabled="false">
              <state name="Rest"/>
              <state name="DusterHighlight" length="1"><keys rotation="0:0 0.5:10 1:0"/></state>
            </Animator>
          </object>
        </object>
        <object name="DusterMoving" at="330,-200" size="80,80" active="false"/>
      </object>)");
    return *canvas.At("DrawingBoard/_texturePainter").Get<TexturePainter>();
  }

  // Takes whole coordinates from -256 to 255, since the cast drops any fraction. Rows rise with y,
  // so neither axis is flipped.
  static Rgba At(const TexturePainter& board, Vec2 point) {
    return board.pixels.At(static_cast<int>(point.x) + 256, static_cast<int>(point.y) + 256);
  }
  // Slide leaves the finger down, so the stroke ends with the Up.
  static void Stroke(Vec2 from, Vec2 to) {
    Slide(from, to, 4);
    Up(to);
  }
  static bool HintPlays(const TexturePainter& board) {
    return board.DusterAnimator->IsEnabled() && board.DusterAnimator->StateName() == "DusterHighlight";
  }

  // Must stay above the session, which takes its path: members are built in this order and
  // destroyed in reverse, so the folder outlives the session.
  TemporaryFolder folder;
  PlatformSession session{{.dataFolder = folder.Path()}};
};

TEST_F(PaintingBoard, ATapPaintsARoundDabWithASoftRim) {
  TexturePainter& board = Open();
  Tap(Vec2{0, 0});
  EXPECT_EQ(At(board, {4, 0}), kRed);
  EXPECT_EQ(At(board, {0, -4}), kRed);
  EXPECT_EQ(At(board, {5, 0}), kWhite);
  // At distance 4.24 the dab covers about three quarters, so the texel is a mix of red and white.
  const Rgba rim = At(board, {3, 3});
  EXPECT_NE(rim, kRed);
  EXPECT_NE(rim, kWhite);
  EXPECT_EQ(board.brushSize, 5);
}

TEST_F(PaintingBoard, AQuickStrokeIsUnbrokenAndAFingerThatLeavesComesBackInAStraightLine) {
  TexturePainter& board = Open();
  Slide({-200, -100}, {200, 100}, 2);
  for (float x = -200; x <= 200; x += 1) EXPECT_EQ(At(board, {x, std::round(x / 2)}), kRed) << x;
  // Over a pencil nothing is painted; back on the board the line joins the last painted point.
  MoveTo({-330, 0});
  // Joined to (200,100), the line runs straight down x = 200 and crosses (200,0). A line from the
  // finger's place outside, (-330,0), would miss that texel.
  MoveTo({200, -100});
  Up({200, -100});
  EXPECT_EQ(At(board, {200, 0}), kRed);
  EXPECT_EQ(At(board, {200, -100}), kRed);
}

// Both buttons call the same handler, so the name of the pressed object has to decide the colour.
TEST_F(PaintingBoard, PencilsChooseByNameAndAnUnknownOneIsRed) {
  TexturePainter& board = Open();
  Tap(Vec2{-380 + 100, 100});
  EXPECT_EQ(board.GetCurrentColorEnum(), PaintColor::Green);
  Tap(Vec2{0, 0});
  EXPECT_EQ(At(board, {0, 0}), (Rgba{0, 255, 0, 255}));
  Pass(0.6f);
  Tap(Vec2{-380 + 100, 0});
  EXPECT_EQ(board.GetCurrentColorEnum(), PaintColor::Red);
  // Leaves time for both moves: the chosen pencil slides out from 100 to 130 and the former one
  // returns to 100.
  Pass(0.4f);
  EXPECT_EQ(board.ActivePencil->name, "Crimson");
  EXPECT_EQ(board.ActivePencil->anchoredPosition.x, 130);
  EXPECT_EQ(board.Self().Find("../Pencils/Green")->anchoredPosition.x, 100);
}

TEST_F(PaintingBoard, TheDusterRubsWhiteAtRadius25AndGivesThePencilBack) {
  TexturePainter& board = Open();
  Tap(Vec2{-280, 100});  // The green pencil.
  Pass(0.5f);
  Stroke({-100, 0}, {100, 0});
  Down({330, -200});
  EXPECT_EQ(board.brushSize, 25);
  MoveTo({0, -100});
  // The path runs along x = 0, so (20,0) lies 20 away, at the edge of the solid part of radius 25,
  // and must be pure white.
  MoveTo({0, 20});
  EXPECT_EQ(At(board, {0, 0}), kWhite);
  EXPECT_EQ(At(board, {20, 0}), kWhite);
  EXPECT_TRUE(board.DusterMoving->IsActiveSelf());
  Up({0, 20});
  Pass(0.4f);
  EXPECT_EQ(board.brushSize, 5);
  EXPECT_EQ(board.GetCurrentColorEnum(), PaintColor::Green);
  EXPECT_FALSE(board.DusterMoving->IsActiveSelf());
  EXPECT_TRUE(board.Duster->IsActiveSelf());
}

TEST_F(PaintingBoard, ReleasingTheDusterBeforeAnyPencilGoesBackToTheBrushInUse) {
  TexturePainter& board = Open();
  Down({330, -200});
  MoveTo({0, 0});
  // No pencil has been tapped, so the brush and colour cannot come from an active pencil. They are
  // checked with no time passed after the release.
  Up({0, 0});
  EXPECT_EQ(board.brushSize, 5);
  EXPECT_EQ(board.GetCurrentColorEnum(), PaintColor::Red);
  Tap(Vec2{50, 50});
  EXPECT_EQ(At(board, {50, 50}), kRed);
}

TEST_F(PaintingBoard, TheDusterHintPlaysEverySecondStrokeUntilTheDusterIsUsed) {
  TexturePainter& board = Open();
  Tap(Vec2{0, 0});  // A tap is not a stroke.
  // The first stroke: had the tap counted, this would be the second and the hint would already
  // play.
  Stroke({0, 0}, {50, 0});
  EXPECT_FALSE(HintPlays(board));
  Stroke({0, 50}, {50, 50});
  EXPECT_TRUE(HintPlays(board));

  Down({330, -200});  // Picking the duster up ends the hint.
  EXPECT_FALSE(board.DusterAnimator->IsEnabled());
  MoveTo({0, 0});
  Up({0, 0});
  EXPECT_EQ(kDusterUsed.Get(), 1);
  // Four strokes would bring the hint round twice if the duster had not been used.
  for (int stroke = 0; stroke < 4; ++stroke) Stroke({0, -50.f - stroke * 20}, {50, -50.f - stroke * 20});
  EXPECT_FALSE(HintPlays(board));
}

TEST_F(PaintingBoard, ThePictureComesBackExactlyAndIsKeptWholeWhenASaveFails) {
  TexturePainter* board = &Open();
  Stroke({-100, -100}, {100, 100});
  // A copy, because the board and its pixels are gone after the Destroy below.
  const Bitmap painted = board->pixels;
  const std::string path = DataPath("paintedTexture.png");
  Destroy(board->Self().Parent());
  Step();
  ASSERT_TRUE(FileExists(path));

  board = &Open();
  EXPECT_EQ(board->pixels, painted);
  // Makes the new picture differ from the stored one, so a save that got through would show in the
  // last comparison.
  Stroke({-100, 100}, {100, -100});
  {
    // Fails the save at its rename, when the file from the first board must still be whole. The
    // scope ends before the file is read back.
    FailingWrites failing(WriteStep::Rename, "paintedTexture.png");
    Destroy(board->Self().Parent());
    Step();
  }
  EXPECT_EQ(Bitmap::Decode(*ReadFile(path), path), painted);
}

// A stored picture that the board cannot use is never lost: one of another size or a damaged one is kept as
// ".damaged" beside the fresh board's, and one that cannot be read stays as it is, never painted over.
TEST_F(PaintingBoard, AStoredPictureItCannotUseIsKeptAndAFreshBoardPaintsItsOwnSquare) {
  const std::string path = DataPath("paintedTexture.png");
  const struct {
    const char* what;
    std::string stored;
    // Whether the bytes can be read at all, not whether they decode: the damaged file is readable.
    bool readable;
  } cases[] = {{"of another size", Bitmap(300, 200, kRed).EncodePng(), true},
               {"damaged", "not a picture", true},
               {"unreadable", Bitmap(512, 512, kRed).EncodePng(), false}};
  for (const auto& [what, stored, readable] : cases) {
    SCOPED_TRACE(what);
    // Clears what the case before left, so that the check below cannot pass on an old file.
    RemovePath(path + ".damaged");
    ASSERT_TRUE(WriteFile(path, stored));
    // Optional, so that the refusal lasts from Open through the save in one case and is absent in
    // the others.
    std::optional<FailingReads> refused;
    if (!readable) refused.emplace("paintedTexture.png");
    TexturePainter& board = Open();
    EXPECT_EQ(board.pixels, Bitmap(512, 512, kWhite));
    Stroke({-250, -250}, {250, 250});  // Paints into the board's own 512 square.
    EXPECT_EQ(At(board, {250, 250}), kRed);
    Destroy(board.Self().Parent());
    Step();
    // Lifted first, or the test's own read of the file would be refused too.
    refused.reset();
    EXPECT_EQ(ReadFile(readable ? path + ".damaged" : path), stored);
    if (readable) {
      // Point 250 is texel 250 + 256 = 506, which a 300 by 200 picture does not have.
      EXPECT_EQ(Bitmap::Decode(*ReadFile(path), path)->At(506, 506), kRed) << "the new one is saved";
    }
  }
}

}  // namespace
}  // namespace tovin
