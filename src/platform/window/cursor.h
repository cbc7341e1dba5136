// The pictures that the desktop shows for the game.
#pragma once

struct SDL_Window;

namespace tovin {

class Sprite;

// A drawing, at its own size and with its top left corner as the hot spot, becomes the mouse pointer.
// An empty sprite brings back the desktop's own. Without a window this does nothing.
void SetPointerCursor(const Sprite& drawing);

void SetWindowIcon(SDL_Window* window, const Sprite& drawing);

}  // namespace tovin
