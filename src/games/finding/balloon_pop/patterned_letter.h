#pragma once

#include "engine/core/colour.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace tovin {

// Cuts a spotted letter (is="BalloonModeLetters/Letter_Prefab") to the picture's shape and native size.
void ShowPatternedLetter(Object& tile, const Sprite& picture, Colour colour);

}  // namespace tovin
