// Plain geometry for the physics layer, apart from the library that does the rest.
#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace tovin::physics {

using Polygon = std::vector<Vec2>;

// Splits a simple polygon, given either way round, into convex pieces of at most `maxCorners` corners,
// anticlockwise. Corners closer than `weld` count as one, and pieces smaller than a weld square are dropped,
// so a polygon that has collapsed gives nothing.
std::vector<Polygon> ConvexPieces(Polygon polygon, size_t maxCorners, float weld);

}  // namespace tovin::physics
