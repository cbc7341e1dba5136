#include "engine/render/backend/software_threads.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace tovin {
namespace {

constexpr char kVariable[] = "LP_NUM_THREADS";

std::optional<std::string> Given() {
  const char* value = std::getenv(kVariable);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void Give(const std::optional<std::string>& value) {
  value ? setenv(kVariable, value->c_str(), 1) : unsetenv(kVariable);
}

// The rasteriser's threads are chosen only where the environment leaves them open and the machine has more
// processors than are wanted; what a user set is kept, whatever it is.
TEST(SoftwareThreads, AreChosenOnlyWhereTheEnvironmentLeavesThemOpen) {
  const std::optional<std::string> saved = Given();
  const std::string chosen = std::to_string(kSoftwareThreads);
  const struct {
    std::optional<std::string> given;
    int processors;
    std::optional<std::string> after;
  } cases[] = {
      {std::nullopt, 15, chosen},
      {"", 64, chosen},
      {std::nullopt, kSoftwareThreads, std::nullopt},
      {std::nullopt, 1, std::nullopt},
      {"0", 15, "0"},
      {"12", 15, "12"},
      {"2", 1, "2"},
  };
  for (const auto& test : cases) {
    Give(test.given);
    ChooseSoftwareThreads(test.processors);
    EXPECT_EQ(Given(), test.after) << test.given.value_or("unset") << " on " << test.processors;
  }
  Give(saved);
}

}  // namespace
}  // namespace tovin
