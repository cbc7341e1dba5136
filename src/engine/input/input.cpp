/*
 * Gathers platform input in a queue and turns it into the state of one frame. InputQueue appends
 * reports; Input::BeginFrame drops what belonged to the last frame, then applies reports from the
 * front until one would change a finger or key twice. That report stays at the front and is tried
 * again next frame, so a step that returns false must leave the state fit for a second try.
 * Input's getters read the result.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>

#include "engine/core/run.h"

namespace tovin {
namespace {

// The kind decides which other fields count; a wheel report carries its notches in position.
struct Report {
  enum Kind { Down, Move, Up, Cancel, MouseMove, MouseLeave, Wheel, KeyDown, KeyUp, Text, CancelAll };

  Kind kind;
  int64_t finger = 0;
  Vec2 position = {};
  Key key = Key::None;
  std::string text = {};
};

using KeySet = std::bitset<size_t(Key::Count)>;

// Index into a KeySet. Codes outside the enum's range share the slot of Other, so Key(300) gives
// 281 and stays within the bitset.
size_t Slot(Key key) { return size_t(key >= Key::None && key < Key::Count ? key : Key::Other); }

// Turns the queue of reports into one state a frame. A finger or key changes state at most once in a frame; a
// report that would change it again waits, with all behind it, for the next.
class InputState {
 public:
  std::deque<Report> queue;
  std::vector<Touch> touches;
  std::vector<Keystroke> keystrokes;
  KeySet down, held, up;
  Vec2 pointer;
  Vec2 wheel;
  bool mouseInside = false;
  bool multiTouch = true;

  void BeginFrame() {
    ForgetLastFrame();
    while (!queue.empty() && Apply(queue.front())) queue.pop_front();
  }

 private:
  // Compared with fingerId, which starts at 0, and not with the platform's numbers in sources_,
  // where -1 is the mouse.
  static constexpr int kNoFinger = -1;

  void ForgetLastFrame() {
    // Runs backwards so that an erase doesn't shift the entries still to be checked. Both lists
    // lose the same index to stay in step.
    for (size_t i = touches.size(); i-- > 0;) {
      if (!touches[i].Lifted()) continue;
      touches.erase(touches.begin() + i);
      sources_.erase(sources_.begin() + i);
    }
    for (Touch& touch : touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position, {}};
    keystrokes.clear();
    down.reset();
    up.reset();
    wheel = {};
  }

  // False when the report has to wait.
  bool Apply(const Report& report) {
    switch (report.kind) {
      case Report::Down: return Land(report.finger, report.position);
      case Report::Move: return Move(Find(report.finger), report.position);
      case Report::Up:
        return Move(Find(report.finger), report.position) && Lift(Find(report.finger), TouchPhase::Ended);
      case Report::Cancel: return Lift(Find(report.finger), TouchPhase::Cancelled);
      case Report::MouseMove: return MoveMouse(report.position);
      case Report::MouseLeave: mouseInside = false; break;
      case Report::Wheel: wheel += report.position; break;
      case Report::KeyDown: return PressKey(report.key);
      case Report::KeyUp: return ReleaseKey(report.key);
      case Report::Text: keystrokes.push_back({report.text}); break;
      case Report::CancelAll: return CancelAll();
    }
    return true;
  }

  // Null for a finger that is unknown, ignored or already lifted.
  Touch* Find(int64_t source) {
    for (size_t i = 0; i < touches.size(); ++i) {
      if (sources_[i] == source && !touches[i].Lifted()) return &touches[i];
    }
    return nullptr;
  }

  bool Land(int64_t source, Vec2 position) {
    // A finger that lands twice has lost its release.
    if (Touch* stale = Find(source)) Lift(stale, TouchPhase::Cancelled);
    // Waits while any finger is shown as lifted. The next frame erases that entry, which frees its
    // number and keeps MouseLeft from going up and down in one frame.
    if (Find(source) || std::ranges::any_of(touches, &Touch::Lifted)) return false;
    // The ignored finger gets no entry, so its later moves and release find nothing and are used
    // up without effect.
    if (!multiTouch && !touches.empty()) return true;
    int id = 0;
    while (std::ranges::count(touches, id, &Touch::fingerId) > 0) ++id;
    touches.push_back({id, TouchPhase::Began, position, {}});
    sources_.push_back(source);
    if (source != InputQueue::kMouse) mouseInside = false;
    // If finger 0 lifts while 1 stays down, 1 does not inherit the pointer; the next finger to
    // land takes it.
    if (firstFinger_ == kNoFinger) {
      firstFinger_ = id;
      pointer = position;
      down[Slot(Key::MouseLeft)] = held[Slot(Key::MouseLeft)] = true;
    }
    return true;
  }

  // Several moves in a frame merge: from x 10 to 13 to 18 the delta is 8. A finger that just began
  // waits, so that its first frame shows where it landed.
  bool Move(Touch* touch, Vec2 position) {
    if (!touch || touch->position == position) return true;
    if (touch->phase == TouchPhase::Began) return false;
    touch->phase = TouchPhase::Moved;
    touch->delta += position - touch->position;
    touch->position = position;
    if (touch->fingerId == firstFinger_) pointer = position;
    return true;
  }

  bool Lift(Touch* touch, TouchPhase phase) {
    if (!touch) return true;
    if (touch->phase == TouchPhase::Began) return false;
    touch->phase = phase;
    if (touch->fingerId != firstFinger_) return true;
    firstFinger_ = kNoFinger;
    return ReleaseKey(Key::MouseLeft);
  }

  bool MoveMouse(Vec2 position) {
    if (!Move(Find(InputQueue::kMouse), position)) return false;
    if (touches.empty()) pointer = position;
    mouseInside = true;
    return true;
  }

  // A repeat finds the key held and adds only a keystroke.
  bool PressKey(Key key) {
    if (up[Slot(key)]) return false;
    if (!held[Slot(key)]) down[Slot(key)] = held[Slot(key)] = true;
    keystrokes.push_back({"", key});
    return true;
  }

  // A key pressed and released between two frames is down in the first and up in the second.
  // Releasing a key that isn't held changes nothing.
  bool ReleaseKey(Key key) {
    if (down[Slot(key)]) return false;
    if (held[Slot(key)]) up[Slot(key)] = true;
    held[Slot(key)] = false;
    return true;
  }

  // Waits until nothing is new in this frame, so that a press is seen before it is cancelled.
  bool CancelAll() {
    if (down.any() || std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) return false;
    for (Touch& touch : touches) {
      if (!touch.Lifted()) Lift(&touch, TouchPhase::Cancelled);
    }
    // Merged rather than assigned, since up may already hold keys released earlier in this frame,
    // MouseLeft by Lift among them.
    up |= held;
    held.reset();
    mouseInside = false;
    return true;
  }

  std::vector<int64_t> sources_;  // the platform's number for each of `touches`
  int firstFinger_ = kNoFinger;
};

InputState& state = PerRun<InputState>();

}  // namespace

const std::vector<Touch>& Input::Touches() { return state.touches; }

// The result points into the list and holds until the next BeginFrame, which adds and erases
// entries.
const Touch* Input::FindTouch(int fingerId) {
  const auto found = std::ranges::find(state.touches, fingerId, &Touch::fingerId);
  return found == state.touches.end() ? nullptr : &*found;
}

void Input::SetMultiTouch(bool enabled) { state.multiTouch = enabled; }
bool Input::MultiTouch() { return state.multiTouch; }
Vec2 Input::PointerPosition() { return state.pointer; }
bool Input::Hovering() { return state.mouseInside && state.touches.empty(); }
Vec2 Input::Wheel() { return state.wheel; }
bool Input::KeyDown(Key key) { return state.down[Slot(key)]; }
bool Input::KeyHeld(Key key) { return state.held[Slot(key)]; }
bool Input::KeyUp(Key key) { return state.up[Slot(key)]; }
bool Input::AnyKeyDown() { return state.down.any(); }
const std::vector<Keystroke>& Input::Keystrokes() { return state.keystrokes; }
void Input::BeginFrame() { state.BeginFrame(); }

void InputQueue::FingerDown(int64_t finger, Vec2 position) {
  state.queue.push_back({Report::Down, finger, position});
}
void InputQueue::FingerMove(int64_t finger, Vec2 position) {
  state.queue.push_back({Report::Move, finger, position});
}
void InputQueue::FingerUp(int64_t finger, Vec2 position) {
  state.queue.push_back({Report::Up, finger, position});
}
void InputQueue::FingerCancel(int64_t finger) { state.queue.push_back({Report::Cancel, finger}); }
void InputQueue::MouseMove(Vec2 position) { state.queue.push_back({Report::MouseMove, kMouse, position}); }
void InputQueue::MouseLeave() { state.queue.push_back({Report::MouseLeave}); }
void InputQueue::Wheel(Vec2 notches) { state.queue.push_back({Report::Wheel, kMouse, notches}); }
void InputQueue::KeyDown(Key key) { state.queue.push_back({.kind = Report::KeyDown, .key = key}); }
void InputQueue::KeyUp(Key key) { state.queue.push_back({.kind = Report::KeyUp, .key = key}); }
void InputQueue::Type(std::string_view text) {
  state.queue.push_back({.kind = Report::Text, .text = std::string(text)});
}
void InputQueue::CancelAll() { state.queue.push_back({Report::CancelAll}); }
bool InputQueue::Empty() { return state.queue.empty(); }

}  // namespace tovin
