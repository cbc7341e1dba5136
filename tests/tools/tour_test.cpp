// The tour and the monkey on the whole game: whatever they do must end in no failed step and no fault. And
// drawing only what changed must give the very pictures of drawing every frame whole.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/core/strings.h"
#include "engine/render/renderer.h"
#include "playtest/both_ways.h"
#include "playtest/monkey.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace tovin {
namespace {

constexpr int kStripFrames = 4;

// Steps and draws `frames` frames by damage, and returns how many of them differ from the whole frame.
int MismatchesOver(Driver& driver, int frames) {
  int mismatches = 0;
  for (int frame = 0; frame < frames; ++frame) {
    driver.Step();
    mismatches += !SameDrawnBothWays();
  }
  return mismatches;
}

struct Family {
  const char* locale;
  int width;
  int height;
};

void PrintTo(const Family& family, std::ostream* out) {
  *out << family.locale << ' ' << family.width << 'x' << family.height;
}

class Tour : public GameTest, public testing::WithParamInterface<Family> {
 protected:
  void SetUp() override {
    options.locale = GetParam().locale;
    options.width = GetParam().width;
    options.height = GetParam().height;
    Start();
  }
};

// Pictures are for eyes, and slow to draw, so the test leaves them out.
TEST_P(Tour, VisitsEveryScreenAsANewFamilyWould) {
  std::ifstream tour(TOVIN_TOUR);
  ASSERT_TRUE(tour) << TOVIN_TOUR;
  Script script(*this);
  for (std::string line; std::getline(tour, line);) {
    if (Trim(line).starts_with("shot ")) continue;
    const std::string answer = script.Run(line);
    EXPECT_FALSE(answer.starts_with(R"({"ok":false)") && !line.starts_with("try ")) << line << ": " << answer;
  }
  EXPECT_TRUE(script.Passed());
  EXPECT_EQ(Stack(), std::vector<std::string>{"MainScreen"});
}

// Over a strip of frames where each picture is taken, in three languages and three window shapes.
TEST_P(Tour, EveryPictureIsTheSameDrawnByDamage) {
  std::ifstream tour(TOVIN_TOUR);
  ASSERT_TRUE(tour) << TOVIN_TOUR;
  Script script(*this);
  for (std::string line; std::getline(tour, line);) {
    if (Trim(line).starts_with("shot ")) {
      EXPECT_EQ(MismatchesOver(*this, kStripFrames), 0) << line;
    } else {
      script.Run(line);
    }
  }
}

TEST_P(Tour, ATenMinuteMonkeyNeverGetsStuckNorPastTheGate) {
  Monkey monkey(*this, 7);
  EXPECT_NO_THROW(monkey.Play(10));
}

INSTANTIATE_TEST_SUITE_P(Families, Tour,
                         testing::Values(Family{"en_US", 1136, 640}, Family{"hi_IN", 1024, 768},
                                         Family{"ar_EG", 2340, 1080}),
                         [](const auto& info) { return std::string(SplitList(info.param.locale, '_')[0]); });

using DamageCheck = GameTest;

// The comparison above must see damage that goes unreported.
TEST_F(DamageCheck, SeesATileLeftOut) {
  options.locale = "en_US";
  options.returning = true;
  Start();
  Until("MainScreen");
  Wait(2);
  EXPECT_EQ(MismatchesOver(*this, kStripFrames), 0);
  DropDamageForTesting(true);
  EXPECT_GT(MismatchesOver(*this, kStripFrames), 0);
  DropDamageForTesting(false);
  ForgetLastFrame();
  EXPECT_EQ(MismatchesOver(*this, kStripFrames), 0);
}

// A long soak, run by hand, in which every frame of a monkey's play is drawn both ways, the kept picture
// and the cache's pages living as long as in a player's game. TOVIN_SOAK="LOCALE WIDTHxHEIGHT FIRST_SEED
// SEEDS MINUTES [keyboard]", e.g. "ta_IN 2340x1080 1 3 5". With TOVIN_SOAK_OPENING naming a script, a
// family that has played before plays it first, as to open one game for a long play in it. The first
// frames that differ are kept in the working folder, each drawn by damage and whole.
TEST_F(DamageCheck, DISABLED_EveryFrameOfAMonkeysPlayIsTheSameDrawnByDamage) {
  char locale[32] = "en_US", keyboard[16] = "";
  int first = 1, seeds = 1;
  float minutes = 2;
  if (const char* soak = std::getenv("TOVIN_SOAK")) {
    std::sscanf(soak, "%31s %dx%d %d %d %f %15s", locale, &options.width, &options.height, &first, &seeds,
                &minutes, keyboard);
  }
  options.locale = locale;
  options.keyboard = std::string_view(keyboard) == "keyboard";
  const char* opening = std::getenv("TOVIN_SOAK_OPENING");
  options.returning = opening != nullptr;
  for (int seed = first; seed < first + seeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Stop();
    options.dataFolder.clear();
    options.seed = static_cast<uint32_t>(seed);
    Start();
    if (opening) {
      std::ifstream lines(opening);
      ASSERT_TRUE(lines) << opening;
      Script script(*this);
      for (std::string line; std::getline(lines, line);) script.Run(line);
      ASSERT_TRUE(script.Passed()) << opening;
    }
    long frames = 0, mismatches = 0;
    Monkey monkey(*this, static_cast<uint32_t>(seed));
    EXPECT_NO_THROW(monkey.Play(minutes, [&] {
      ++frames;
      if (SameDrawnBothWays()) return;
      ADD_FAILURE() << "differs at " << Time() << " s on " << Top();
      if (++mismatches > 3) return;
      const std::string name = std::to_string(seed) + "-" + std::to_string(frames);
      std::ofstream(name + "-damage.png", std::ios::binary) << KeptFrame().EncodePng();
      std::ofstream(name + "-whole.png", std::ios::binary) << CaptureFrame().EncodePng();
    }));
    std::cout << "seed " << seed << ": " << frames << " frames, " << mismatches << " differing, visited";
    for (const std::string& screen : monkey.Visited()) std::cout << ' ' << screen;
    std::cout << '\n';
  }
}

}  // namespace
}  // namespace tovin
