#pragma once

#include <memory>

namespace tovin {

// The game's window, with its graphics context and the sound device.
class Window {
 public:
  struct Options {
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    bool verbose = false;  // Let the system's drivers write to the terminal.
  };

  // Throws std::runtime_error if there is no display or it cannot be drawn on.
  explicit Window(const Options& options);
  ~Window();

  // Steps and draws the game until the window is closed or the game asks to quit.
  void Run();

 private:
  class Desktop;
  std::unique_ptr<Desktop> desktop_;
};

}  // namespace tovin
