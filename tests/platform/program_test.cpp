/*
 * Starts the built game as a separate process and compares its exit status and error text, to the
 * letter, with what is expected. Bad arguments end with 2, and trouble found while starting ends
 * with 1. For the second copy, a PlatformSession in the test's own process plays the first.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "engine/frame_loop.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "platform/session.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

// Anything saved, so that there is a file for a second copy to leave alone.
constexpr DeviceValue<int> kStars{"stars", 0, "A number the first copy saves."};

struct Outcome {
  // Stays -1 if the program did not exit by itself, which no exit status from 0 to 255 can match.
  int status = -1;
  std::string said;  // All that went to the terminal's error stream.
};

// Runs the real program where there is no display, so that none of these can open a window, and stops
// one that wrongly plays on unseen.
Outcome RunGame(const std::string& arguments) {
  // The game is looked for beside the test program, so the working directory does not matter.
  const std::string program =
      std::filesystem::read_symlink("/proc/self/exe").replace_filename("tovins-letters");
  // The order of the redirections counts: errors are first sent to the pipe, and then ordinary
  // output alone is thrown away.
  const std::string command = "timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= '" + program +
                              "' " + arguments + " 2>&1 >/dev/null";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  // An int keeps EOF apart from a byte of 255.
  for (int byte; (byte = fgetc(pipe)) != EOF;) outcome.said += static_cast<char>(byte);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  return outcome;
}

TEST(Program, RefusesWhatItCannotDoAndNamesItQuietly) {
  TemporaryFolder folder;
  const std::string data = folder.Path("data");
  const std::string settings = folder.Path("s.conf");
  // Serves two cases: its one line names an unknown setting, and being a file it cannot hold the
  // data folder asked for beneath it.
  WriteFile(settings, "notch = on");
  const struct {
    std::string arguments;
    int status;
    std::string said;
  } cases[] = {
      {"--colour", 2,
       "The following argument was not expected: --colour\nRun with --help for more information.\n"},
      {"--size 90x5000", 2,
       "--size: \"90x5000\" is not a size such as 1136x640\nRun with --help for more information.\n"},
      {"--config " + settings + " --data-dir " + data, 1,
       "tovins-letters: " + settings + ":1: \"notch\" is not a setting\n"},
      {"--data-dir " + settings + "/data", 1,
       "tovins-letters: Cannot write to the data folder " + settings + "/data\n"},
      {"--data-dir " + data, 1,
       "tovins-letters: There is no display to open a window on: check DISPLAY or WAYLAND_DISPLAY\n"},
  };
  for (const auto& [arguments, status, said] : cases) {
    const Outcome outcome = RunGame(arguments);
    EXPECT_EQ(outcome.status, status) << arguments;
    EXPECT_EQ(outcome.said, said) << arguments;
  }
}

TEST(Program, ASecondCopyOnTheSameFolderLeavesItAlone) {
  TemporaryFolder folder;
  {
    // Has to be alive while RunGame runs, as it is what holds the folder; the inner scope then
    // closes it before the engine is reset.
    PlatformSession first({.dataFolder = folder.Path()});
    kStars.Set(7);
    Preferences::Save();
    const std::optional<std::string> saved = ReadFile(folder.Path(Preferences::kFileName));
    const Outcome second = RunGame("--data-dir " + folder.Path());
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.said, "tovins-letters: The game is already running on " + folder.Path() + '\n');
    EXPECT_EQ(ReadFile(folder.Path(Preferences::kFileName)), saved);
  }
  ResetEngine();
}

}  // namespace
}  // namespace tovin
