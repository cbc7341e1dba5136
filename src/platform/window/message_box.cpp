#include "platform/window/message_box.h"

#include <SDL.h>

#include <cstdlib>

namespace tovin {
namespace {

bool HasDisplay() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

void ShowStopInWindow(const std::string& reason) {
  // Without a display, SDL would try the programs that draw dialogs, and they would complain on the terminal.
  if (!HasDisplay()) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tovin's Letters", reason.c_str(), nullptr);
}

}  // namespace tovin
