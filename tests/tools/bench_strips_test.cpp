// Every scene of the bench that shows the game moving, drawn only where it changed, gives the pictures of
// drawing each frame whole, over strips of frames from its start to its rest.
#include <gtest/gtest.h>

#include <set>

#include "bench/bench.h"

namespace tovin {
namespace {

// The real program's start, games played for hundreds of rounds (`rounds`, `rounds_...`), no drawing at all,
// and a video played to its end in real time.
const std::set<std::string> kNotDrawn = {"start_up", "rounds", "profiles", "playtest_speed",
                                         "story_video_sync"};

std::vector<std::string> DrawnScenes() {
  std::vector<std::string> names;
  for (const auto& [name, scene] : Bench::Scenes()) {
    if (!kNotDrawn.contains(name) && !name.starts_with("rounds_")) names.push_back(name);
  }
  return names;
}

class BenchScene : public testing::TestWithParam<std::string> {};

TEST_P(BenchScene, IsTheSameDrawnByDamage) {
  Bench bench(GetParam());
  bench.options.locale = "en_US";
  bench.drawBothWays = true;
  Bench::Scenes().at(GetParam())(bench);
  EXPECT_EQ(bench.TakeFaults(), std::vector<std::string>{});
  EXPECT_GT(bench.framesComparedBothWays, 0);
  EXPECT_EQ(bench.framesDrawnDifferently, 0) << "of " << bench.framesComparedBothWays;
}

INSTANTIATE_TEST_SUITE_P(Scenes, BenchScene, testing::ValuesIn(DrawnScenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tovin
