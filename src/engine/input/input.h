// Fingers, the mouse and the keyboard. The platform queues what happens; each frame takes it from the queue,
// and game code reads that frame's state. Positions are screen pixels with y from the BOTTOM.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/input/key.h"

namespace tovin {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// A finger on the screen, or the mouse while its left button is held.
struct Touch {
  int fingerId = 0;  // the lowest free number from 0, kept until the finger lifts
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;  // since the last frame

  bool Lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

// One step of typing: either text or a key that went down or repeated.
struct Keystroke {
  std::string text;
  Key key = Key::None;
};

// This frame's input.
class Input {
 public:
  // Oldest first. A finger is listed from the frame it lands to the frame it lifts, and always for at least
  // two frames, so the quickest tap still shows Began and then Ended.
  static const std::vector<Touch>& Touches();
  static const Touch* FindTouch(int fingerId);
  // While off, a finger that lands beside another is ignored until it lifts. On at the start.
  static void SetMultiTouch(bool enabled);
  static bool MultiTouch();

  // The pointer is the finger that landed first, or the mouse. It stays where it was last seen.
  static Vec2 PointerPosition();
  static bool PointerDown() { return KeyDown(Key::MouseLeft); }
  static bool PointerUp() { return KeyUp(Key::MouseLeft); }
  // The mouse is over the window with no finger down.
  static bool Hovering();
  // Notches turned in this frame; y is positive away from the user.
  static Vec2 Wheel();

  static bool KeyDown(Key key);  // went down in this frame
  static bool KeyHeld(Key key);
  static bool KeyUp(Key key);
  static bool AnyKeyDown();  // mouse buttons and the first finger count
  static const std::vector<Keystroke>& Keystrokes();

  // Takes this frame's share of the queue.
  static void BeginFrame();
};

// Where the platform reports input.
class InputQueue {
 public:
  // The finger that stands for the left mouse button. Any other number will do for a real one.
  static constexpr int64_t kMouse = -1;

  static void FingerDown(int64_t finger, Vec2 position);
  static void FingerMove(int64_t finger, Vec2 position);
  static void FingerUp(int64_t finger, Vec2 position);
  static void FingerCancel(int64_t finger);
  // Every mouse movement may come here: with the button held it moves the kMouse finger.
  static void MouseMove(Vec2 position);
  static void MouseLeave();
  static void Wheel(Vec2 notches);
  // Report repeats too: they reach text fields and nothing else.
  static void KeyDown(Key key);
  static void KeyUp(Key key);
  static void Type(std::string_view text);
  // Cancels every finger and releases every key; for pausing and losing focus.
  static void CancelAll();
  static bool Empty();
};

}  // namespace tovin
