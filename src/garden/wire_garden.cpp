/*
 * Hands the garden's showHome hook to BackGroundMoving, moving it out of the argument.
 */
#include "garden/wire_garden.h"

#include "garden/screen/back_ground_moving.h"

namespace tovin {

void WireGarden(GardenHomeHooks home) { BackGroundMoving::WireHome(std::move(home.showHome)); }

}  // namespace tovin
