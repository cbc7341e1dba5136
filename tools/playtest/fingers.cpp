// The driver's hands: touches and keys, queued just as the window queues them.
#include <algorithm>

#include "engine/input/input.h"
#include "playtest/driver_state.h"

namespace tovin {
namespace {

// A tap holds still for a moment, as a real one does, for the screens that poll the pointer.
constexpr int kTapHoldFrames = 2;

// Spends the distance segment by segment: on a path (0,0), (10,0), (10,10), a distance of 15 uses
// up the first 10 and lands halfway along the second segment, at (10,5). A segment of no length is
// passed over, so it never divides by zero. At or beyond the full length the answer is the last
// point. The path must not be empty.
Vec2 PointAlong(const std::vector<Vec2>& path, float distance) {
  for (size_t next = 1; next < path.size(); ++next) {
    const float length = Distance(path[next - 1], path[next]);
    if (distance < length) return Lerp(path[next - 1], path[next], distance / length);
    distance -= length;
  }
  return path.back();
}

}  // namespace

void Driver::Tap(std::string_view name) { Tap(Get(name)); }
void Driver::Tap(Object& object) { Tap(PointToTap(object)); }

void Driver::Tap(Vec2 point) {
  Down(point);
  Step(kTapHoldFrames);
  Up();
}

void Driver::Down(Vec2 point, int finger) {
  if (state_->paused) throw DriverError("the game is paused");
  // A finger already down throws here, before a second press is queued. The map keeps the point in
  // the driver's pixels; it is flipped only on its way into the queue.
  if (!state_->fingers.emplace(finger, point).second) throw DriverError("that finger is already down");
  InputQueue::FingerDown(finger, FlipY(point));
  Step();
}

void Driver::Move(Vec2 point, int finger) {
  const bool down = state_->fingers.contains(finger);
  // The mouse may move with nothing pressed; another finger must have gone down first.
  if (!down && finger != kMouse) throw DriverError("that finger is not down");
  if (down) state_->fingers[finger] = point;
  if (finger == kMouse) {
    InputQueue::MouseMove(FlipY(point));
  } else {
    InputQueue::FingerMove(finger, FlipY(point));
  }
  Step();
}

void Driver::Up(int finger) {
  // Takes the finger out of the map along with its last point, so it lifts where it was last moved
  // to and can go down again afterwards.
  const auto lifted = state_->fingers.extract(finger);
  if (!lifted) throw DriverError("that finger is not down");
  InputQueue::FingerUp(finger, FlipY(lifted.mapped()));
  Step();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) { DragAlong({from, to}, seconds); }

void Driver::DragAlong(const std::vector<Vec2>& path, float seconds) {
  if (path.empty()) throw DriverError("a drag needs a path");
  float length = 0;
  for (size_t next = 1; next < path.size(); ++next) length += Distance(path[next - 1], path[next]);
  const int frames = std::max(1, FramesIn(seconds));
  Down(path.front());
  // With 4 frames and a length of 100 these moves reach 25, 50 and 75. The last move goes to the
  // end point itself, so rounding cannot leave the drag short of it. A drag of no seconds still
  // makes that one move.
  for (int frame = 1; frame < frames; ++frame) Move(PointAlong(path, length * frame / frames));
  Move(path.back());
  Up();
}

void Driver::PressKey(std::string_view name) {
  const std::optional<Key> key = KeyNamed(name);
  if (!key) throw DriverError("there is no key \"" + std::string(name) + '"');
  InputQueue::KeyDown(*key);
  // Lets the game run with the key held before the release is queued.
  Step();
  InputQueue::KeyUp(*key);
  Step();
}

void Driver::Type(std::string_view text) {
  InputQueue::Type(text);
  Step();
}

}  // namespace tovin
