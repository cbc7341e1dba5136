#pragma once

#include <string_view>

namespace tovin {

// What a friend is doing on stage, for its size.
enum class StageRole { Greeting, Letters, WalkInPhaseOne, WalkInPhaseTwo };

// The friend's size on a canvas of the given aspect (width by height); narrower canvases shrink it.
float CharacterScale(StageRole role, float canvasAspect, std::string_view letterAnimation = {});
// How far below the middle the greeting lion stands, at that size.
float GreetingDrop(float canvasAspect, float scale);

}  // namespace tovin
