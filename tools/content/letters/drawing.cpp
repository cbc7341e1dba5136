/*
 * Runs a caller's drawing on a cairo surface and gathers the PNG in memory, and writes strokes as
 * SVG paths for callers to place in their own documents.
 */
#include "content/letters/drawing.h"

#include <fmt/core.h>

#include <memory>

namespace tovin::tool {

std::string DrawPng(int width, int height, const std::function<void(cairo_t*)>& draw) {
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> picture(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(picture.get()), cairo_destroy);
  draw(pen.get());
  std::string png;
  const auto append = [](void* to, const unsigned char* bytes, unsigned size) {
    static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(bytes), size);
    return CAIRO_STATUS_SUCCESS;
  };
  // Cairo keeps the first error in the context, so one check after `draw` covers each call made
  // with the pen, and a surface that could not be made.
  cairo_status_t status = cairo_status(pen.get());
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png_stream(picture.get(), append, &png);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return png;
}

std::string SvgStrokes(const Letter& letter, std::span<const Stroke> strokes) {
  std::string svg;
  for (const Stroke& stroke : strokes) {
    // A stroke needs at least one point. The loop repeats the first one, so a stroke of one point
    // becomes "M5.0 5.0L5.0 5.0", which the round caps show as a dot.
    std::string path = fmt::format("M{:.1f} {:.1f}", stroke[0].x, stroke[0].y);
    for (const Vec2 point : stroke) path += fmt::format("L{:.1f} {:.1f}", point.x, point.y);
    svg += fmt::format(
        R"(<path d="{}" fill="none" stroke-width="{:.1f}" stroke-linecap="round" stroke-linejoin="round"/>)",
        path, letter.WidthOf(stroke));
  }
  return svg;
}

}  // namespace tovin::tool
