// The tour and the monkey on the whole game: whatever they do must end in no failed step and no fault.
#include <fstream>

#include "engine/core/strings.h"
#include "playtest/monkey.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace tovin {
namespace {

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

TEST_P(Tour, ATenMinuteMonkeyNeverGetsStuckNorPastTheGate) {
  Monkey monkey(*this, 7);
  EXPECT_NO_THROW(monkey.Play(10));
}

INSTANTIATE_TEST_SUITE_P(Families, Tour,
                         testing::Values(Family{"en_US", 1136, 640}, Family{"hi_IN", 1024, 768},
                                         Family{"ar_EG", 2340, 1080}),
                         [](const auto& info) { return std::string(SplitList(info.param.locale, '_')[0]); });

}  // namespace
}  // namespace tovin
