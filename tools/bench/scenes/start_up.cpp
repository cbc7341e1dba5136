// How soon the real program shows its first frame, and how fast the game plays when nothing is drawn.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "bench/bench.h"
#include "platform/files.h"

namespace tovin {
namespace {

pid_t LaunchGame(const std::string& dataFolder) {
  // The game is looked for beside the running program: the link gives this program's full path and
  // only its last part is replaced, so the working directory does not matter.
  const std::string program =
      std::filesystem::read_symlink("/proc/self/exe").replace_filename("tovins-letters");
  const char* arguments[] = {program.c_str(), "--data-dir", dataFolder.c_str(), nullptr};
  // The 0 keeps a driver already set in the environment; the game inherits the result through
  // environ.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  pid_t game = 0;
  if (posix_spawn(&game, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
    throw DriverError("cannot start " + program);
  }
  return game;
}

TOVIN_BENCH(start_up) {
  const std::string log = JoinPath(bench.DataFolder(), "game.log");
  // A log left by an earlier run could already hold the awaited line and end the wait at once.
  RemovePath(log);
  pid_t game = 0;
  bench.TimeOnce("from launch to the first frame", [&] {
    game = LaunchGame(bench.DataFolder());
    while (ReadFile(log).value_or("").find("The first frame") == std::string::npos) {
      // With WNOHANG the call gives 0 while the game still runs, so a game that dies early ends
      // the loop instead of hanging it.
      if (waitpid(game, nullptr, WNOHANG) != 0) throw DriverError("the game ended before its first frame");
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  kill(game, SIGTERM);
  waitpid(game, nullptr, 0);
}

TOVIN_BENCH(playtest_speed) {
  bench.Start();
  bench.MeasureSpeed(120);
}

}  // namespace
}  // namespace tovin
