#pragma once

#include <optional>
#include <string_view>

#include "app/display/resolution_detector.h"
#include "engine/render/texture.h"
#include "tracing/layout/letter_layout.h"

namespace tovin {

// What a tracing screen needs of one letter, in the language and case being traced.
struct LetterFiles {
  LetterLayout layout;
  Texture mask;     // Of the layout's size. Each stroke's red is one lower than that of the one before.
  Texture outline;  // Likewise.

  // Logs why, and gives nothing, if any of the three is missing, malformed or of another size.
  static std::optional<LetterFiles> Load(std::string_view loadName);
};

// How much a letter's picture of this size is scaled on such a screen; at most 1.
float LetterScale(Vec2 pictureSize, float aspectRatio, ScreenType screenType);
// On the screen as it is now.
float LetterScale(Vec2 pictureSize);

}  // namespace tovin
