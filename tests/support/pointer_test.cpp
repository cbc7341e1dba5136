/*
 * Turns canvas points into screen pixels, queues finger and key events there, and steps frames so
 * that the scene takes them in.
 */
#include "support/pointer_test.h"

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"

namespace tovin {

Object& PointerTest::Show(const std::string& objects) {
  Object& canvas = Build("<object name='Canvas'><Canvas/><CanvasScaler/>" + objects + "</object>");
  Step();
  return canvas;
}

Vec2 PointerTest::OnScreen(Vec2 point) {
  const Rect screen = MainCamera().PixelRect();
  // Height alone sets the scale for both axes: on a screen twice as high as the reference, a point
  // 10 units from the centre lands 20 pixels from it.
  return screen.Centre() + point * (screen.size.y / kReferenceSize.y);
}

void PointerTest::Down(Vec2 point, int finger) {
  InputQueue::FingerDown(finger, OnScreen(point));
  Step();
}

void PointerTest::MoveTo(Vec2 point, int finger) {
  InputQueue::FingerMove(finger, OnScreen(point));
  Step();
}

void PointerTest::Up(Vec2 point, int finger) {
  InputQueue::FingerUp(finger, OnScreen(point));
  Step();
}

void PointerTest::Tap(Vec2 point) {
  Down(point);
  Up(point);
}

void PointerTest::Tap(const Object& object) {
  const std::optional<Vec2> point = FindTapPoint(object);
  ASSERT_TRUE(point) << object.Path() << " cannot be tapped";
  // The point is in screen pixels already, so it does not go through OnScreen. Down and up are
  // queued together here, with no frame between them.
  InputQueue::FingerDown(0, *point);
  InputQueue::FingerUp(0, *point);
  Step(2);
}

void PointerTest::Slide(Vec2 from, Vec2 to, int frames) {
  Down(from);
  // Ten frames move the finger to 0.1, 0.2 and so on up to the whole way, so the last one lands on
  // `to`.
  for (int frame = 1; frame <= frames; ++frame) MoveTo(Lerp(from, to, static_cast<float>(frame) / frames));
}

void PointerTest::Press(Key key) {
  InputQueue::KeyDown(key);
  InputQueue::KeyUp(key);
  Step(2);
}

std::string PointerTest::TakeNotes() { return Join(std::exchange(notes, {}), " "); }

}  // namespace tovin
