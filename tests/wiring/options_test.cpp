/*
 * Checks that CommandLine::Run turns an exception into status 1 and gives its message both to
 * stderr, after the program's name, and to the ShowStopsIn callback.
 */
#include "wiring/options.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tovin {
namespace {

std::vector<std::string> shown;

TEST(CommandLine, AStopIsShownWhereAskedAsWellAsOnTheTerminal) {
  char name[] = "tovins-letters";
  char* argv[] = {name, nullptr};
  CommandLine line(1, argv, "");
  line.ShowStopsIn([](const std::string& reason) { shown.push_back(reason); });
  testing::internal::CaptureStderr();
  EXPECT_EQ(
      line.Run([](CommandLine&) -> int { throw std::runtime_error("The game is already running on /d"); }),
      1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "tovins-letters: The game is already running on /d\n");
  EXPECT_EQ(line.Run([](CommandLine&) { return 0; }), 0);
  // Still one entry after the second run: a normal return shows nothing.
  EXPECT_EQ(shown, std::vector<std::string>{"The game is already running on /d"});
}

}  // namespace
}  // namespace tovin
