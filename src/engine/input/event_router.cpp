#include "engine/input/event_router.h"

#include <map>

#include "engine/core/run.h"
#include "engine/input/input.h"
#include "engine/input/pointer_track.h"
#include "engine/input/selection.h"

namespace tovin {
namespace {

auto& fingers = PerRun<std::map<int, PointerTrack>>();
PointerTrack& mouse = PerRun<PointerTrack>();

void RouteMouse() {
  if (Input::Hovering()) {
    mouse.Hover(Input::PointerPosition(), Input::Wheel());
  } else {
    mouse.Leave();
  }
}

void RouteTouch(const Touch& touch) {
  PointerTrack& finger = fingers[touch.fingerId];
  if (touch.phase == TouchPhase::Began) return finger.Press(touch.fingerId, touch.position);
  finger.Move(touch.position);
  if (!touch.Lifted()) return;
  finger.Release(touch.phase == TouchPhase::Cancelled);
  fingers.erase(touch.fingerId);
}

}  // namespace

void RouteInput() {
  Input::BeginFrame();
  // Keys come first, so that the last letters of a name arrive before the press that confirms it.
  Selection::RouteKeys();
  RouteMouse();
  for (const Touch& touch : Input::Touches()) RouteTouch(touch);
}

}  // namespace tovin
