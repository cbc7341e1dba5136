// Drawing to PNG.
#pragma once

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <functional>
#include <memory>

#include "content/core/source.h"

namespace tovin::tool {

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// The PNG of what `draw` puts on a clear picture.
std::string DrawPng(int width, int height, const std::function<void(cairo_t*)>& draw);

// These blame `place` for a drawing that cannot be read.
Svg LoadSvg(std::string_view svg, const Place& place);
std::string SvgToPng(std::string_view svg, int width, int height, const Place& place);

}  // namespace tovin::tool
