/*
 * Renders drawings to PNG bytes in memory with cairo and librsvg. SvgToPng loads its SVG inside
 * the callback it hands to DrawPng, so a SourceError passes up through DrawPng, whose smart
 * pointers release the surface and the context.
 */
#include "content/core/pictures.h"

namespace tovin::tool {

std::string DrawPng(int width, int height, const std::function<void(cairo_t*)>& draw) {
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> picture(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  // Declared after the surface, so it is destroyed before it.
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(picture.get()), cairo_destroy);
  draw(pen.get());
  std::string png;
  const auto append = [](void* to, const unsigned char* bytes, unsigned size) {
    static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(bytes), size);
    return CAIRO_STATUS_SUCCESS;
  };
  // Cairo remembers the first error in the context, so one check here covers everything `draw`
  // did, as well as a surface that could not be created.
  cairo_status_t status = cairo_status(pen.get());
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png_stream(picture.get(), append, &png);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return png;
}

Svg LoadSvg(std::string_view svg, const Place& place) {
  Svg drawing(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr),
              g_object_unref);
  if (!drawing) throw SourceError(place, "its picture cannot be read");
  return drawing;
}

std::string SvgToPng(std::string_view svg, int width, int height, const Place& place) {
  return DrawPng(width, height, [&](cairo_t* pen) {
    // The viewport is the whole picture, and librsvg scales the drawing to fit it.
    const RsvgRectangle area{0, 0, double(width), double(height)};
    if (!rsvg_handle_render_document(LoadSvg(svg, place).get(), pen, &area, nullptr)) {
      throw SourceError(place, "its picture cannot be drawn");
    }
  });
}

}  // namespace tovin::tool
