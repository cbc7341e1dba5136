#include "games/arcade/cannon/cannon_rules.h"

#include <gtest/gtest.h>

namespace tovin::cannon {
namespace {

TEST(CannonAim, TurnsOnlyStrictlyInsideItsArc) {
  const Vec2 cannon{-400, -200};
  struct Case {
    Vec2 touch;
    std::optional<float> angle;
  };
  const Case cases[] = {
      {{0, -200}, 0.f},                                  // Straight right: level.
      {{-300, -100}, 45.f},                              // Up and right.
      {{-800, -600}, 45.f},                              // Down and left is the mirror image: up and right.
      {{-300, -200 + 100 * 1.7320508f}, std::nullopt},   // 60 degrees.
      {{-300, -200 - 100 * 0.46630766f}, std::nullopt},  // -25 degrees.
      {{-400, 100}, std::nullopt},                       // Straight above: no slope.
      {{-300, -200 - 100 * 0.4f}, -21.801409f},
  };
  for (const Case& c : cases) {
    const std::optional<float> angle = AimAngle(c.touch, cannon, false);
    ASSERT_EQ(angle.has_value(), c.angle.has_value()) << c.touch.x << "," << c.touch.y;
    if (angle) {
      EXPECT_NEAR(*angle, *c.angle, 1e-3) << c.touch.x << "," << c.touch.y;
    }
  }
}

TEST(CannonAim, AimsLowerWhileTheHandIsToCome) {
  EXPECT_NEAR(*AimAngle({100, 100}, {0, 0}, true), 40, 1e-3);
  // 62 degrees is out of the arc, but lowered by 5 it is in.
  EXPECT_FALSE(AimAngle({100, 188}, {0, 0}, false));
  EXPECT_NEAR(*AimAngle({100, 188}, {0, 0}, true), 57.0f, 0.1f);
}

TEST(CannonBall, RisesBeforeItFallsFromTenDegrees) {
  EXPECT_EQ(BallPath(9.9f, 800), (std::vector<Vec2>{{400, -30}, {800, -400}}));
  EXPECT_EQ(BallPath(10, 800), (std::vector<Vec2>{{400, 30}, {800, -100}, {800, -400}}));
  // The reach is measured in canvas units, whatever the window's pixels.
  EXPECT_EQ(BallReach(1136, 300), 1336);
}

TEST(CannonSky, SendsSpecialsAndPicturesInTheirTurn) {
  SkyRhythm sky;
  std::vector<int> specials, pictures;
  for (int n = 1; n <= 70; ++n) {
    const SkyKind kind = sky.Next(true, true);
    if (kind == SkyKind::Special) specials.push_back(n);
    if (kind == SkyKind::PictureBubble) pictures.push_back(n);
  }
  EXPECT_EQ(specials, (std::vector<int>{7, 13, 19, 25, 31, 37, 43, 49, 55, 61, 67}));
  // The picture that falls due on a special's turn follows it.
  EXPECT_EQ(pictures, (std::vector<int>{12, 23, 34, 45, 56, 68}));
}

TEST(CannonSky, WithoutSpecialsOrPicturesSendsEverydayKinds) {
  SkyRhythm noSpecials, noPictures;
  std::vector<int> pictures;
  for (int n = 1; n <= 30; ++n) {
    if (noSpecials.Next(false, true) == SkyKind::PictureBubble) pictures.push_back(n);
    EXPECT_NE(noPictures.Next(false, false), SkyKind::PictureBubble) << n;
  }
  EXPECT_EQ(pictures, (std::vector<int>{12, 23}));
}

TEST(CannonLetters, EveryThirdObjectAtLeastCarriesARandomLetter) {
  LetterDeal deal;
  // Objects 4 and 7 are single letters; object 10 is a group, so the random letter passes to object 11.
  const auto singleWithLetter = [](int n) { return n != 10; };
  std::vector<int> random;
  for (int n = 1; n <= 13; ++n) {
    if (singleWithLetter(n) && deal.RandomLetterDue()) {
      deal.GaveRandomLetter();
      random.push_back(n);
    }
    deal.Count();
  }
  EXPECT_EQ(random, (std::vector<int>{4, 7, 11}));
}

TEST(CannonScore, FillsTheBarAndPraisesEveryFourthHit) {
  EXPECT_FLOAT_EQ(ProgressFill(5, 20), 0.25f);
  EXPECT_FLOAT_EQ(ProgressFill(21, 20), 1);
  EXPECT_FLOAT_EQ(ProgressFill(-2, 20), 0);
  EXPECT_FLOAT_EQ(ProgressFill(3, 0), 0);
  EXPECT_FALSE(ShouldPraise(0, 0, 20));
  EXPECT_FALSE(ShouldPraise(3, 3, 20));
  EXPECT_TRUE(ShouldPraise(4, 4, 20));
  EXPECT_TRUE(ShouldPraise(16, 18, 20));
  EXPECT_FALSE(ShouldPraise(20, 20, 20));
}

TEST(CannonBalloons, AreNamedForTheirColour) {
  EXPECT_EQ(BalloonColourName("cannon/red_balloon"), "red");
  EXPECT_EQ(BalloonColourName("blue_big"), "blue");
}

}  // namespace
}  // namespace tovin::cannon
