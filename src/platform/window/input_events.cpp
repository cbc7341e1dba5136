/*
 * Translates SDL's mouse, touch and keyboard events into calls on the engine's InputQueue.
 * Positions become pixels counted from the bottom left, keys go through KeyOf, and the left mouse
 * button acts as a finger. The result tells the caller whether the event counts as input, which
 * the window uses to end its resting pace.
 */
#include "platform/window/input_events.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace tovin {
namespace {

Key KeyOf(SDL_Keycode code) {
  // SDL's codes up to Delete, 127, are ASCII values, and Key takes them unchanged.
  if (code > 0 && code <= SDLK_DELETE) return Key(code);
  // SDL numbers the keypad 1 to 9 in a row, with 0 after the 9, so 0 needs a case of its own
  // below.
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return KeypadKey(code - SDLK_KP_1 + 1);
  switch (code) {
    case SDLK_KP_0: return KeypadKey(0);
    case SDLK_KP_ENTER: return Key::KeypadEnter;
    // Android's back button.
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    default: return Key::Other;
  }
}

void QueueButton(const SDL_MouseButtonEvent& button, Vec2 position) {
  const bool pressed = button.state == SDL_PRESSED;
  if (button.button == SDL_BUTTON_LEFT) {
    (pressed ? InputQueue::FingerDown : InputQueue::FingerUp)(InputQueue::kMouse, position);
  } else if (button.button == SDL_BUTTON_RIGHT) {
    (pressed ? InputQueue::KeyDown : InputQueue::KeyUp)(Key::MouseRight);
  }
}

}  // namespace

bool QueueInput(const SDL_Event& event, Vec2 windowPoints, Vec2 windowPixels) {
  // SDL measures y downwards, hence 1 - y. In a window of 800 by 600 points and 1600 by 1200
  // pixels, a mouse at (200, 150) has the fractions (0.25, 0.25) and lands at (400, 900). Touches
  // arrive as fractions already.
  const auto fromFractions = [&](float x, float y) { return Vec2(x, 1 - y) * windowPixels; };
  const auto fromPoints = [&](int x, int y) { return fromFractions(x / windowPoints.x, y / windowPoints.y); };
  const SDL_TouchFingerEvent& touch = event.tfinger;
  switch (event.type) {
    case SDL_FINGERDOWN: InputQueue::FingerDown(touch.fingerId, fromFractions(touch.x, touch.y)); break;
    case SDL_FINGERMOTION: InputQueue::FingerMove(touch.fingerId, fromFractions(touch.x, touch.y)); break;
    case SDL_FINGERUP: InputQueue::FingerUp(touch.fingerId, fromFractions(touch.x, touch.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: QueueButton(event.button, fromPoints(event.button.x, event.button.y)); break;
    case SDL_MOUSEMOTION: InputQueue::MouseMove(fromPoints(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: InputQueue::Wheel({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_KEYDOWN: InputQueue::KeyDown(KeyOf(event.key.keysym.sym)); break;
    case SDL_KEYUP: InputQueue::KeyUp(KeyOf(event.key.keysym.sym)); break;
    case SDL_TEXTINPUT: InputQueue::Type(event.text.text); break;
    case SDL_WINDOWEVENT:
      // The engine is told, but a pointer that leaves is not reported as input.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) InputQueue::MouseLeave();
      return false;
    default: return false;
  }
  return true;
}

}  // namespace tovin
