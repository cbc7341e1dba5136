#pragma once

#include <functional>

namespace tovin {

// The garden covers the home screen whole; hidden under it, the home screen costs nothing to draw.
struct GardenHomeHooks {
  std::function<void(bool shown)> showHome;
};

void WireGarden(GardenHomeHooks home);

}  // namespace tovin
