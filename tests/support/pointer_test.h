#pragma once

#include "engine/core/geometry.h"
#include "engine/input/key.h"
#include "support/scene_test.h"

namespace tovin {

// A scene with a canvas, worked through the input queue. Points are canvas units from the screen's centre.
class PointerTest : public SceneTest {
 protected:
  // Puts the objects on a new canvas and steps a frame.
  Object& Show(const std::string& objects);

  // Each of these takes one frame.
  static void Down(Vec2 point, int finger = 0);
  static void MoveTo(Vec2 point, int finger = 0);
  static void Up(Vec2 point, int finger = 0);

  static void Tap(Vec2 point);
  static void Tap(const Object& object);
  // Leaves the finger down at `to`.
  static void Slide(Vec2 from, Vec2 to, int frames = 10);
  static void Press(Key key);
  static Vec2 OnScreen(Vec2 point);

  // What has been noted since the last call, separated by spaces.
  std::string TakeNotes();

  std::vector<std::string> notes;
};

}  // namespace tovin
