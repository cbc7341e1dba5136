#pragma once

#include <string>

#include "games/coloring/picture/picture_drawing.h"

namespace tovin::tool {

// The template of a coloring picture named `name`: its objects mirror the drawing's groups and parts
// (docs/coloring.md). A letter stands a little below the middle of its background.
std::string BackgroundTemplate(const std::string& name, const PictureDrawing& drawing);
std::string LetterTemplate(const std::string& name, const PictureDrawing& drawing, float width, float height);

}  // namespace tovin::tool
