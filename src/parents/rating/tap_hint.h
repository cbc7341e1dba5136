#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/templates.h"

namespace tovin {

// A second after a rating popup has opened, a hand shows where to tap.
inline Routine ShowTapHint(Ref<Object> parent, Vec2 place) {
  co_await Seconds(1);
  Instantiate("Prefabs/UIScreens/checkmarkTest", parent)->SetLocalPosition(place);
}

}  // namespace tovin
