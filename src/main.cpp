/*
 * Starts the game from the command line: Main parses the options, sets up the run, opens the
 * window, starts the game and then stays in the window's loop.
 */
#include <random>
#include <stdexcept>

#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/window/message_box.h"
#include "platform/window/window.h"
#include "wiring/game.h"
#include "wiring/game_run.h"
#include "wiring/options.h"

namespace tovin {
namespace {

// Kept in the log too, where the refusals of the session already are.
Window OpenWindow(const Window::Options& options) {
  try {
    return Window(options);
  } catch (const std::runtime_error& refusal) {
    LogError("The game did not start: {}", refusal.what());
    // Passed on after logging, so Main never reaches StartGame without a window.
    throw;
  }
}

int Main(CommandLine& line) {
  SessionOptions options;
  PixelSize size;
  bool fullscreen = false;
  line.Add("--fullscreen", fullscreen, "Fill the screen");
  line.AddGameOptions(options, size);
  if (const std::optional<int> status = line.Parse()) return *status;
  // A settings file named in the options wins; the default one is used if it exists.
  if (options.settingsFile.empty() && FileExists(DefaultSettingsFile())) {
    options.settingsFile = DefaultSettingsFile();
  }

  line.ShowStopsIn(ShowStopInWindow);
  // Declared before the window, so it is destroyed after it.
  const GameRun run(options, std::random_device()());
  Window window = OpenWindow({size.width, size.height, fullscreen, options.verbose});
  StartGame();
  window.Run();
  return 0;
}

}  // namespace
}  // namespace tovin

int main(int argc, char** argv) {
  return tovin::CommandLine(argc, argv, "Tovin's Letters: learn the alphabet with Tovin the lion.")
      .Run(tovin::Main);
}
