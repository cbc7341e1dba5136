#include "platform/window/rest_pace.h"

#include <gtest/gtest.h>

namespace tovin {
namespace {

// The longer a screen is left alone, the fewer frames it draws, never more; a frame for every step while it
// is being played.
TEST(RestPace, DrawsFewerFramesTheLongerAScreenIsLeftAlone) {
  const struct {
    double seconds;
    int steps;
  } cases[] = {{0, 1}, {1.9, 1}, {2.1, 2}, {9.9, 2}, {10.1, 4}, {3600, 4}};
  for (const auto& test : cases) EXPECT_EQ(StepsPerFrameAlone(test.seconds), test.steps) << test.seconds;
}

}  // namespace
}  // namespace tovin
