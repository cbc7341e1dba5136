// Drawing only what changed must give the very pictures of drawing every frame whole: on every screen of the
// tour, in three languages and three window shapes, over a strip of frames where each picture is taken.
#include <fstream>

#include "engine/core/strings.h"
#include "engine/render/renderer.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace tovin {
namespace {

constexpr int kStripFrames = 4;

struct Family {
  const char* locale;
  int width;
  int height;
};

void PrintTo(const Family& family, std::ostream* out) {
  *out << family.locale << ' ' << family.width << 'x' << family.height;
}

class Drawing : public GameTest {
 protected:
  // Steps and draws `frames` frames by damage, and returns how many of them differ from the whole frame.
  int MismatchesOver(int frames) {
    int mismatches = 0;
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      // The first drawing of a new picture makes rasters that change which a second drawing of the same
      // frame picks, so both ways follow a whole one.
      CaptureFrame();
      DrawSceneOffScreen();
      const Bitmap kept = KeptFrame();
      mismatches += kept != CaptureFrame();
    }
    return mismatches;
  }
};

class DrawingTour : public Drawing, public testing::WithParamInterface<Family> {
 protected:
  void SetUp() override {
    options.locale = GetParam().locale;
    options.width = GetParam().width;
    options.height = GetParam().height;
    Start();
  }
};

TEST_P(DrawingTour, EveryPictureOfTheTourIsTheSameDrawnByDamage) {
  std::ifstream tour(TOVIN_TOUR);
  ASSERT_TRUE(tour) << TOVIN_TOUR;
  Script script(*this);
  for (std::string line; std::getline(tour, line);) {
    if (Trim(line).starts_with("shot ")) {
      EXPECT_EQ(MismatchesOver(kStripFrames), 0) << line;
    } else {
      script.Run(line);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Families, DrawingTour,
                         testing::Values(Family{"en_US", 1136, 640}, Family{"hi_IN", 1024, 768},
                                         Family{"ar_EG", 2340, 1080}),
                         [](const auto& info) { return std::string(SplitList(info.param.locale, '_')[0]); });

// The comparison above must see damage that goes unreported.
TEST_F(Drawing, ATileLeftOutIsSeen) {
  options.locale = "en_US";
  options.returning = true;
  Start();
  Until("MainScreen");
  Wait(2);
  EXPECT_EQ(MismatchesOver(kStripFrames), 0);
  DropDamageForTesting(true);
  EXPECT_GT(MismatchesOver(kStripFrames), 0);
  DropDamageForTesting(false);
  ForgetLastFrame();
  EXPECT_EQ(MismatchesOver(kStripFrames), 0);
}

}  // namespace
}  // namespace tovin
